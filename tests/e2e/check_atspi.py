#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader gets it, over the real accessibility bus: a private
session bus and AT-SPI bus, the bus switched on as a screen reader switches it on, the
real program under Xvfb. Clicks are made with the mouse, then the tree is read: every
text label carries its text and follows it, the result panel carries the reading's
lines as its description, and swatches and bands offer a press action that works. Then
the keyboard: a swatch reached by Tab and the arrow keys reports its focus, and a pick
renames the result panel after its new result. Last a measured value, whose answer joins the
result panel's description.

    check_atspi.py <build>/bin en|de
"""

import contextlib
import os
import subprocess
import sys
import time

import xsession as xs
from xsession import ROW_TOPS, swatch_point

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"

LOCALE = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}[LANGUAGE]
# What a 4-band yellow, violet, red, gold part reads as, in this run's language.
EXPECTED = {
    "en": {"value": "4.7", "yellow": "yellow: 4", "range": "4.465 k\u03a9 \u2026 4.935 k\u03a9",
           "colours": "colours: yellow violet red gold", "green": "green: 5",
           "result": "Result: 5.4 k\u03a9 \u00b15 %",
           "fits": "yellow violet brown gold: 470 \u03a9 \u00b15 %"},
    "de": {"value": "4,7", "yellow": "gelb: 4", "range": "4,465 k\u03a9 \u2026 4,935 k\u03a9",
           "colours": "Farbringe: gelb violett rot gold", "green": "gr\u00fcn: 5",
           "result": "Ergebnis: 5,4 k\u03a9 \u00b15 %",
           "fits": "gelb violett braun gold: 470 \u03a9 \u00b15 %"},
}[LANGUAGE]


def start_buses(workdir):
    """A private session bus with the accessibility bus on it; returns the processes."""
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--print-address={write_end}"],
                           pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        address = f.readline().strip()
    if not address:
        raise xs.CheckFailed("the session bus did not start")
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    # The accessibility bus puts its socket under the runtime directory: one of its own, or
    # a check running beside this one takes over the other's bus.
    runtime = os.path.join(workdir, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    # What a screen reader does when it starts: tell the toolkits to speak up.
    deadline = time.monotonic() + xs.TIMEOUT
    while subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                          "string:org.a11y.Status", "string:IsEnabled",
                          "variant:boolean:true"],
                         capture_output=True).returncode != 0:
        if time.monotonic() > deadline:
            raise xs.CheckFailed("the accessibility bus did not start")
        time.sleep(0.1)
    return [launcher, bus]


@contextlib.contextmanager
def accessibility_bus(workdir):
    """The buses of start_buses() for the time of a with block."""
    buses = start_buses(workdir)
    try:
        yield
    finally:
        for p in buses:
            p.terminate()
            p.wait()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def tavrel_nodes(pyatspi, role=None):
    """The program's accessible objects over AT-SPI, all or those of one role."""
    def tavrel_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tavrel":
                return app
        return None

    return [n for n in walk(wait_for("the application", tavrel_app))
            if role is None or n.getRoleName() == role]


def wait_for(what, probe):
    deadline = time.monotonic() + xs.TIMEOUT
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise xs.CheckFailed("not seen over AT-SPI: " + what)
        time.sleep(0.2)


def listen(pyatspi):
    """Starts recording focus and name events as (type, source name); returns the record."""
    heard = []

    def record(event):
        heard.append((event.type, event.source.name if event.source else ""))

    pyatspi.Registry.registerEventListener(record, "focus:",
                                           "object:property-change:accessible-name")
    pump(0.5)  # the program learns of the listener over the bus
    return heard


def pump(seconds):
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def hear(heard, what, match):
    deadline = time.monotonic() + xs.TIMEOUT
    while not any(match(e) for e in heard):
        if time.monotonic() > deadline:
            raise xs.CheckFailed(f"not heard over AT-SPI: {what}; heard {heard}")
        pump(0.1)


def body(workdir, out):
    buses = start_buses(workdir)
    # Only now: pyatspi connects to the session bus it finds when it is imported.
    import pyatspi

    def nodes(role=None):
        return tavrel_nodes(pyatspi, role)

    try:
        with xs.XServer(workdir) as x:
            with xs.Program(x, os.path.join(BIN, "tavrel"),
                            env=xs.user_env(LOCALE)) as app:
                win = app.wait_main_window()
                labels = wait_for("the annotations", lambda: [
                    n.name for n in nodes("label")] if any(
                        n.name == "x 1" for n in nodes("label")) else None)
                xs.log("labels at start:", labels)
                for text in ("0", "x 1", "\u03a9", "%", "ppm/K"):
                    if text not in labels:
                        raise xs.CheckFailed(f"no label reads {text!r}: {labels}")

                # Yellow, violet, red, gold with the mouse; the texts follow.
                for row, suffix in ((0, "4"), (1, "7"), (3, "2"), (4, "gold")):
                    x.click(win, *swatch_point(ROW_TOPS[4][row], suffix))
                wait_for("the value 4.7 k", lambda: {EXPECTED["value"], "k", "x 100",
                                                       "5 %"} <= {n.name for n in
                                                                    nodes("label")})

                # The result panel describes the reading.
                described = wait_for("the reading's description", lambda: [
                    n for n in nodes() if EXPECTED["range"] in (n.description or "")])
                lines = described[0].description.split("\n")
                xs.log("result panel description:", lines)
                if lines[0] != EXPECTED["colours"]:
                    raise xs.CheckFailed(f"first line {lines[0]!r}, not {EXPECTED['colours']!r}")

                # A swatch pressed by an assistive tool acts as a click: yellow in row 2.
                buttons = [n for n in nodes("push button") if n.name == EXPECTED["yellow"]]
                if len(buttons) != 3:
                    raise xs.CheckFailed(f"{len(buttons)} digit swatches named "
                                         f"{EXPECTED['yellow']!r}, not 3")
                action = buttons[1].queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                if "Press" not in names:
                    raise xs.CheckFailed(f"the swatch offers {names}, no press")
                action.doAction(names.index("Press"))
                wait_for("the value 4.4 k after the press",
                         lambda: EXPECTED["value"].replace("7", "4") in
                         {n.name for n in nodes("label")})

                # Bands offer a press too.
                bands = [n for n in nodes("panel") if n.name.startswith(EXPECTED["yellow"])]
                if not bands:
                    raise xs.CheckFailed("no band named after its colour")
                band_action = bands[0].queryAction()
                if "Press" not in [band_action.getName(i) for i in range(band_action.nActions)]:
                    raise xs.CheckFailed("a band offers no press action")

                # From the keyboard: Tab from the band-count selector to row 1, where yellow
                # is picked, Right to green, Space. The swatch reports its focus, the result
                # panel its new name, which a screen reader reads out.
                heard = listen(pyatspi)
                x.focus(win)
                x.tool("xdotool", "key", "--delay", "50", "Tab")
                hear(heard, "focus on the yellow swatch", lambda e: e[0] == "focus:"
                     and e[1] == EXPECTED["yellow"])
                x.tool("xdotool", "key", "--delay", "50", "Right")
                hear(heard, "focus on the green swatch", lambda e: e[0] == "focus:"
                     and e[1] == EXPECTED["green"])
                x.tool("xdotool", "key", "--delay", "50", "space")
                hear(heard, "the result's new name", lambda e: e[0].startswith(
                    "object:property-change:accessible-name") and e[1] == EXPECTED["result"])
                xs.log("focus and result events heard:", heard)

                # A measured value: back to yellow violet red gold with the mouse, Ctrl+M, 470
                # and Enter. The reading it fits, red taken for brown, joins the description.
                x.click(win, *swatch_point(ROW_TOPS[4][0], "4"))
                x.key(win, "ctrl+m")
                x.tool("xdotool", "type", "--delay", "30", "470")
                x.key(win, "Return")
                wait_for("the measurement in the description", lambda: [
                    n for n in nodes() if EXPECTED["fits"] in (n.description or "")])
    finally:
        for p in buses:
            p.terminate()
            p.wait()


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
