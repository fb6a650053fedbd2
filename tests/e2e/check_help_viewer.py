#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The help window as a user and a screen reader meet it, under openbox on a 1920x1080 Xvfb
screen, over the real accessibility bus, in one language:

- the window menu's Help entry, reached by its access key, opens the help beside the main
  window;
- the Index tab (its access key) lists the help's keywords; typing filters them and Enter
  opens the topic; the Search tab finds topics holding every word, folded, and opens one;
- each tab, field and list has the name a screen reader speaks;
- zoomed to 200 % from the main window, the help follows: larger, and still beside it.

Screenshots of the index, the search and both placements go to the output directory.

    check_help_viewer.py <build>/bin en|de
"""

import os
import sys
import time

import xsession as xs
from check_atspi import accessibility_bus, tavrel_nodes, walk, wait_for
from check_wm import NORMAL_STATE, QUIET, Openbox, Session, overlap, poll

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
SCREEN = (1920, 1080)

WORDS = {
    "en": {"locale": "en_US.UTF-8", "menu_key": "h", "viewer": "Tavrel Help",
           "tabs": ["Contents", "Index", "Search"], "keys": ["alt+c", "alt+n", "alt+s"],
           "keyword_field": "Keyword", "keywords": "Keywords", "search_field": "Words to find",
           "results": "Topics found", "topic": "Topic",
           "filter": "eia", "keyword": "EIA-96", "keyword_topic": "EIA-96",
           "query": "TOLERANCE letter", "found_topic": "tolerance"},
    "de": {"locale": "de_DE.UTF-8", "menu_key": "h", "viewer": "Tavrel-Hilfe",
           "tabs": ["Inhalt", "Index", "Suchen"], "keys": ["alt+i", "alt+n", "alt+s"],
           "keyword_field": "Stichwort", "keywords": "Stichw\u00f6rter",
           "search_field": "Gesuchte W\u00f6rter", "results": "Gefundene Themen",
           "topic": "Thema", "filter": "eia", "keyword": "EIA-96", "keyword_topic": "EIA-96",
           "query": "toleranz BUCHSTABE", "found_topic": "Toleranz"},
}[LANGUAGE]


def settled_frame(s, win):
    """The window's frame once the window manager has placed it and it stays put."""
    last, deadline = None, time.monotonic() + xs.TIMEOUT
    while True:
        now = s.frame(win) if s.decorated(win) else None
        if now and now == last:
            return now
        if time.monotonic() > deadline:
            raise xs.CheckFailed(f"the help window did not settle ({now})")
        last = now
        time.sleep(QUIET)


def expect_beside(help_frame, main, what, shot):
    where = f"{what}: help {help_frame}, main window {main} (screen {shot})"
    xs.log(where)
    if overlap(help_frame, main):
        raise xs.CheckFailed("the help window lies over the main window: " + where)
    if not (0 <= help_frame[0] and 0 <= help_frame[1]
            and help_frame[0] + help_frame[2] <= SCREEN[0]
            and help_frame[1] + help_frame[3] <= SCREEN[1]):
        raise xs.CheckFailed("the help window leaves the screen: " + where)


def body(workdir, out):
    with accessibility_bus(workdir):
        check(workdir, out)


def check(workdir, out):
    import pyatspi  # connects to the bus it finds when imported

    def nodes(role=None):
        return tavrel_nodes(pyatspi, role)

    def named(role, name):
        return wait_for(f"{role} {name!r}", lambda: [n for n in nodes(role) if n.name == name])[0]

    def focused(name):
        return wait_for(f"the focus on {name!r}", lambda: [
            n for n in nodes() if n.name == name
            and n.getState().contains(pyatspi.STATE_FOCUSED)])

    def items_of(list_name, state=None):
        """A list's items by name, or those in a state as nodes."""
        lists = [n for n in nodes("list") if n.name == list_name]
        if not lists:
            return []
        items = [n for n in walk(lists[0]) if n.getRoleName() == "list item"]
        if state is None:
            return [n.name for n in items]
        return [n for n in items if n.getState().contains(state)]

    def topic_text():
        topic = [n for n in nodes() if n.name == WORDS["topic"]]
        if not topic:
            return ""
        text = topic[0].queryText()
        return text.getText(0, text.characterCount)

    with xs.XServer(workdir, "x".join(map(str, SCREEN))) as x, Openbox(x):
        with xs.Program(x, os.path.join(BIN, "tavrel"),
                        env=xs.user_env(WORDS["locale"])) as app:
            s = Session(x, app.wait_main_window())
            poll(lambda: s.wm_state() == NORMAL_STATE and s.decorated(), "main window managed")
            main = s.frame()

            # The window menu from the keyboard, then its Help entry by its access key.
            x.key(s.win.id, "shift+F10")
            time.sleep(QUIET)
            x.keys(WORDS["menu_key"])
            help_win = s.d.create_resource_object("window", app.wait_other_window())
            x.expect_title(help_win.id, WORDS["viewer"])
            shot = os.path.join(out, "placement-100.png")
            frame = settled_frame(s, help_win)
            x.tool("import", "-window", "root", shot)
            expect_beside(frame, main, "100 %", shot)

            # Every tab as a screen reader hears it.
            for tab in WORDS["tabs"]:
                named("page tab", tab)

            # The index: its access key, a filter typed, Enter.
            x.key(help_win.id, WORDS["keys"][1])
            focused(WORDS["keyword_field"])
            everything = wait_for("the keywords", lambda: items_of(WORDS["keywords"]))
            if len(everything) < 40:
                raise xs.CheckFailed(f"only {len(everything)} keywords: {everything}")
            x.typed(WORDS["filter"])
            # Typing filters the list and chooses the first keyword left.
            chosen = wait_for(f"{WORDS['keyword']!r} chosen", lambda: [
                n.name for n in items_of(WORDS["keywords"], pyatspi.STATE_SELECTED)
                if n.name == WORDS["keyword"]])
            xs.log(f"{len(everything)} keywords; {WORDS['filter']!r} chose {chosen}")
            x.key(help_win.id, "Return")
            wait_for(f"the topic of {WORDS['keyword']!r}",
                     lambda: WORDS["keyword_topic"] in topic_text())
            x.screenshot(help_win.id, os.path.join(out, "index-100.png"))

            # The search: every word, case folded; Enter opens the first topic found.
            x.key(help_win.id, WORDS["keys"][2])
            focused(WORDS["search_field"])
            x.typed(WORDS["query"])
            found = wait_for("topics found", lambda: items_of(WORDS["results"]))
            xs.log(f"{WORDS['query']!r} found {found}")
            x.key(help_win.id, "Return")
            wait_for("the topic found", lambda: WORDS["found_topic"] in topic_text())
            x.screenshot(help_win.id, os.path.join(out, "search-100.png"))
            x.key(help_win.id, WORDS["keys"][0])
            focused(WORDS["tabs"][0])

            # 200 % in the main window: the help follows, larger, and stays beside it.
            before = frame
            x.key(s.win.id, "ctrl+plus")
            x.keys("ctrl+plus", "ctrl+plus")
            poll(lambda: s.frame()[2] > main[2] * 1.8, "the main window at 200 %")
            time.sleep(QUIET)
            main = s.frame()
            frame = settled_frame(s, help_win)
            shot = os.path.join(out, "placement-200.png")
            x.tool("import", "-window", "root", shot)
            expect_beside(frame, main, "200 %", shot)
            if frame[3] <= before[3]:
                raise xs.CheckFailed(f"the help did not grow with the zoom: {before} -> {frame}")
            x.key(help_win.id, WORDS["keys"][1])
            focused(WORDS["keyword_field"])
            x.screenshot(help_win.id, os.path.join(out, "index-200.png"))
            x.key(help_win.id, WORDS["keys"][2])
            focused(WORDS["search_field"])
            x.screenshot(help_win.id, os.path.join(out, "search-200.png"))

            # Its own keys zoom the help alone, back to the design's size.
            x.key(help_win.id, "ctrl+0")
            poll(lambda: s.frame(help_win)[3] < frame[3], "the help back at 100 %")
            if s.frame()[2:] != main[2:]:
                raise xs.CheckFailed("the help's Ctrl+0 zoomed the main window")
            app.close_and_wait()


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
