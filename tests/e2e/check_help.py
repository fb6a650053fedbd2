#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Help in the real window under Xvfb, one case per run (the case is the second argument;
--cases lists them, and CTest registers a test for each).

The program runs from a copy of its directory, as an installed program would, with the
help files and the viewer module present, missing or damaged as the case says. Help
asked for with F1 and the help button either opens the viewer or shows the failure box
with its caption; either way the program carries on and ends with exit code 0 when its
main window is closed, help window open or not.
"""

import os
import shutil
import sys
import time

import xsession as xs
from xsession import band_point, swatch_point

LISTING = sys.argv[1:] == ["--cases"]
BIN = None if LISTING else xs.bin_dir_from_args()
CASE = sys.argv[2] if len(sys.argv) > 2 else ""

HELP_BUTTON = (43 + 12, 208 + 12)
NOBODY = 65534
ENGLISH = {"LANG": "en_US.UTF-8", "LC_ALL": None, "LC_MESSAGES": None}
GERMAN = {"LANG": "de_DE.UTF-8", "LC_ALL": None, "LC_MESSAGES": None}
BOX = {"en": "Help file not found!", "de": "Hilfedatei nicht gefunden!"}
# The viewer's title is the help file's own.
VIEWER_TITLE = {"en": "Tavrel Help", "de": "Tavrel-Hilfe"}
VIEWER = {lang: f"^{title}$" for lang, title in VIEWER_TITLE.items()}
CHM = {"en": "tavrel_e.chm", "de": "tavrel_g.chm"}


def not_chm(name):
    return not name.endswith(".chm")


def not_module(name):
    return name != "tavrel-helpviewer.so"


# What each case does to the copy of the program's directory.

def unreadable(bin_copy, lang):
    os.chmod(os.path.join(bin_copy, CHM[lang]), 0)


def directory_in_place(bin_copy, lang):
    path = os.path.join(bin_copy, CHM[lang])
    os.remove(path)
    os.mkdir(path)


def truncated(bin_copy, lang):
    path = os.path.join(bin_copy, CHM[lang])
    with open(path, "r+b") as f:
        f.truncate(512)


# name: (language, subdirectory the program sits in, which files to copy, damage, outcome)
CASES = {
    "contents_and_topic": ("en", "bin", None, None, "contents"),
    "german": ("de", "bin", None, None, "viewer"),
    "missing_file": ("en", "bin", not_chm, None, "box"),
    "missing_file_german": ("de", "bin", not_chm, None, "box"),
    "missing_module": ("en", "bin", not_module, None, "box"),
    "unreadable_file": ("en", "bin", None, unreadable, "box"),
    "directory_as_file": ("en", "bin", None, directory_in_place, "box"),
    "truncated_file": ("en", "bin", None, truncated, "box"),
    "dir_with_spaces": ("en", "Program Files/Tavrel 1.0", None, None, "viewer"),
    "dir_non_ascii": ("de", "Widerstände/Ωhm-Prüfer", None, None, "viewer"),
    "dir_with_colons": ("en", "help::/tavrel::", None, None, "viewer"),
}


def as_nobody():
    os.setgroups([])
    os.setgid(NOBODY)
    os.setuid(NOBODY)


def suppressions_for_nobody(options, workdir):
    """LSAN_OPTIONS with its suppressions file copied into workdir: the sanitizer reads it
    as the program's user, and nobody may not enter a private checkout such as /root's."""
    parts = []
    for part in options.split(":"):
        key, _, path = part.partition("=")
        if key == "suppressions" and path:
            copy = os.path.join(workdir, os.path.basename(path))
            shutil.copyfile(path, copy)
            os.chmod(copy, 0o644)
            part = f"suppressions={copy}"
        parts.append(part)
    return ":".join(parts)


def carry_on(x, app, win):
    """The window still works after help: a swatch click paints its band. A viewer
    opens over the main window, so the main window is raised first to be seen whole."""
    x.tool("xdotool", "windowraise", str(win))
    x.click(win, *swatch_point(60, "2"))
    x.expect_pixels(win, {band_point(15): xs.DIGIT_COLOURS[2]}, "band 1 after help")
    x.click(win, *swatch_point(60, "0"))
    x.expect_pixels(win, {band_point(15): xs.BLACK}, "band 1 back to black")
    app.alive()


def dismiss_box(x, lang, what):
    box = x.find_by_name(BOX[lang])
    x.expect_title(box, BOX[lang])
    size = x.window_size(box)
    xs.log(f"{what}: box {BOX[lang]!r} ({size[0]}x{size[1]})")
    x.key(box, "Return")
    x.wait_gone_by_name(BOX[lang])


def damaged_case(workdir, out, lang, where, keep, damage):
    prefix = os.path.join(workdir, where)
    exe = xs.copy_bin(BIN, prefix, keep or (lambda name: True))
    if damage:
        damage(prefix, lang)
    preexec = None
    env = dict(GERMAN if lang == "de" else ENGLISH)
    if damage is unreadable and os.geteuid() == 0:
        # root reads any file whatever its mode: run as nobody, as a user would run.
        for d in (workdir, prefix):
            os.chmod(d, 0o755)
        preexec = as_nobody
    with xs.XServer(workdir) as x:
        if preexec:
            runtime = os.path.join(workdir, "nobody-runtime")
            os.mkdir(runtime, 0o700)
            os.chown(runtime, NOBODY, NOBODY)
            env.update(XDG_RUNTIME_DIR=runtime, HOME=runtime)
            if "LSAN_OPTIONS" in os.environ:
                env["LSAN_OPTIONS"] = suppressions_for_nobody(os.environ["LSAN_OPTIONS"], workdir)
        with xs.Program(x, exe, env=env, preexec=preexec) as app:
            win = app.wait_main_window()
            if preexec:
                with open(f"/proc/{app.proc.pid}/status") as f:
                    uid = next(line.split()[1] for line in f if line.startswith("Uid:"))
                if int(uid) != NOBODY:
                    raise xs.CheckFailed(f"the program runs as uid {uid}, not as nobody")
                xs.log("running as nobody, the help file mode 000")
            x.key(win, "F1")
            if CASE == "missing_file":
                # The box is modal: closing the main window meanwhile is refused, as the
                # close button of a disabled window does nothing.
                x.close_window(win)
                time.sleep(1)
                app.alive()
                x.find_by_name(BOX[lang], timeout=0)
            dismiss_box(x, lang, "F1")
            carry_on(x, app, win)
            x.click(win, *HELP_BUTTON)
            dismiss_box(x, lang, "help button")
            # Asked again, the same box: nothing was cached that hides the failure.
            x.key(win, "F1")
            dismiss_box(x, lang, "F1 again")
            carry_on(x, app, win)
            x.screenshot(win, os.path.join(out, "after.png"))


def topic_pane(img):
    """The topic side of the viewer: right of the contents, below the buttons."""
    w, h = img.width, img.height
    rows = []
    for y in range(int(h * 0.15), int(h * 0.85)):
        i = 3 * (y * w + int(w * 0.45))
        rows.append(img.rgb[i:3 * (y * w + int(w * 0.95))])
    return b"".join(rows)


def wait_pane(x, viewer, predicate, what):
    deadline = time.monotonic() + xs.TIMEOUT
    while time.monotonic() < deadline:
        img = x.screenshot(viewer)
        if predicate(topic_pane(img)):
            return img
        time.sleep(0.1)
    raise xs.CheckFailed(what)


def looks_like_topic(pane):
    """A page: mostly white paper with some text on it (a window mapped but not yet
    painted shows whatever lies beneath it)."""
    pixels = [pane[i:i + 3] for i in range(0, len(pane), 3)]
    white = sum(1 for p in pixels if p == b"\xff\xff\xff")
    return white > len(pixels) // 2 and len(set(pixels)) >= 3


def settled_pane(x, viewer):
    """The topic pane once it shows a page and has stopped changing: a slow start
    paints in steps."""
    last = None
    deadline = time.monotonic() + xs.TIMEOUT
    while time.monotonic() < deadline:
        pane = topic_pane(x.screenshot(viewer))
        if pane == last and looks_like_topic(pane):
            return pane
        last = pane
        time.sleep(0.5)
    raise xs.CheckFailed("the viewer shows no settled topic")


def viewer_case(workdir, out, lang, where):
    prefix = os.path.join(workdir, where)
    exe = xs.copy_bin(BIN, prefix)
    with xs.XServer(workdir) as x:
        with xs.Program(x, exe, env=GERMAN if lang == "de" else ENGLISH) as app:
            win = app.wait_main_window()
            x.key(win, "F1")
            viewer = x.find_by_name(VIEWER[lang])
            x.expect_title(viewer, VIEWER_TITLE[lang])
            x.screenshot(viewer, os.path.join(out, "viewer.png"))
            xs.log(f"F1 opened {VIEWER[lang]!r} from {where!r}")
            x.click(win, *HELP_BUTTON)
            if x.find_by_name(VIEWER[lang]) != viewer:
                raise xs.CheckFailed("the help button opened a second viewer")
            app.alive()
            close_with_help_open(x, app, lang)


def close_with_help_open(x, app, lang):
    if x.gone_by_name(VIEWER[lang]):
        raise xs.CheckFailed("no help window open before closing")
    app.close_and_wait()
    if not x.gone_by_name(VIEWER[lang]):
        raise xs.CheckFailed("a help window outlived the program")


def contents_and_topic(workdir, out):
    """The help button opens the contents, F1 the introduction; one viewer window."""
    exe = xs.copy_bin(BIN, os.path.join(workdir, "bin"))
    with xs.XServer(workdir) as x:
        with xs.Program(x, exe, env=ENGLISH) as app:
            win = app.wait_main_window()
            x.click(win, *HELP_BUTTON)
            viewer = x.find_by_name(VIEWER["en"])
            x.expect_title(viewer, VIEWER_TITLE["en"])
            # The contents list lies on the left; it must show entries, not a blank pane.
            intro = settled_pane(x, viewer)
            x.screenshot(viewer, os.path.join(out, "contents.png"))
            # Another topic from the contents, with the keyboard: the contents list has focus.
            x.key(viewer, "Down")
            x.tool("xdotool", "key", "Return")
            wait_pane(x, viewer, lambda pane: pane != intro and looks_like_topic(pane),
                      "another topic did not open")
            x.screenshot(viewer, os.path.join(out, "second-topic.png"))
            # F1 in the main window brings the introduction back, in the same viewer.
            x.key(win, "F1")
            wait_pane(x, viewer, lambda pane: pane == intro, "F1 did not show the introduction")
            x.screenshot(viewer, os.path.join(out, "f1-intro.png"))
            if x.find_by_name(VIEWER["en"]) != viewer:
                raise xs.CheckFailed("F1 opened a second viewer")
            # Back in the main window, the help did not disturb the drawing.
            carry_on(x, app, win)
            # The viewer closed by the user comes back on the next request.
            x.close_window(viewer)
            x.wait_gone_by_name(VIEWER["en"])
            x.key(win, "F1")
            x.find_by_name(VIEWER["en"])
            close_with_help_open(x, app, "en")


def body(workdir, out):
    if CASE not in CASES:
        raise xs.CheckFailed(f"unknown case {CASE!r}; cases: " + ", ".join(CASES))
    lang, where, keep, damage, outcome = CASES[CASE]
    if outcome == "contents":
        contents_and_topic(workdir, out)
    elif outcome == "box":
        damaged_case(workdir, out, lang, where, keep, damage)
    else:
        viewer_case(workdir, out, lang, where)


if __name__ == "__main__":
    if LISTING:
        print(";".join(CASES))
        sys.exit(0)
    sys.exit(xs.run_check(body))
