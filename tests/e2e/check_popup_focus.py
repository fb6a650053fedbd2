#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys go where they are aimed, under Xvfb and by keyboard alone, read back through the
clipboard: Space at start keeps the 4 bands shown; Shift+Tab back into the band-count selector
lands on the count chosen, so Right steps on from there; a value typed while the measurement
popup is open is a value, not a part; Down then a digit takes a part.

    check_popup_focus.py <build>/bin en|de
"""

import os
import sys
import time

import xsession as xs

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
LOCALE = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}[LANGUAGE]
# The first line Ctrl+C copies, after each step.
EXPECTED = {
    "en": {"start": "colours: black black black (not chosen)",
           "six": "colours: black black black black (not chosen) (not chosen)",
           "typed": "colours: red red black red gold",
           "part": "colours: yellow violet black brown silver"},
    "de": {"start": "Farbringe: schwarz schwarz schwarz (nicht gew\u00e4hlt)",
           "six": "Farbringe: schwarz schwarz schwarz schwarz (nicht gew\u00e4hlt) "
                  "(nicht gew\u00e4hlt)",
           "typed": "Farbringe: rot rot schwarz rot gold",
           "part": "Farbringe: gelb violett schwarz braun silber"},
}[LANGUAGE]


def body(workdir, out):
    with xs.XServer(workdir) as x:
        app = xs.Program(x, os.path.join(BIN, "tavrel"),
                         env={"LANG": LOCALE, "LC_ALL": None, "LANGUAGE": None})
        try:
            win = app.wait_main_window()
            x.focus(win)

            def keys(*names):
                x.tool("xdotool", "key", "--delay", "40", *names)

            def typed(text):
                x.tool("xdotool", "type", "--delay", "40", text)

            def copied(expected, what):
                deadline = time.monotonic() + xs.TIMEOUT
                while True:
                    x.key(win, "ctrl+c")
                    first = x.clipboard().split("\n", 1)[0]
                    if first == expected:
                        xs.log(f"{what}: {first!r}")
                        return
                    if time.monotonic() > deadline:
                        x.screenshot(win, os.path.join(out, "failed.png"))
                        raise xs.CheckFailed(f"{what}: {expected!r}, not {first!r}")
                    time.sleep(0.2)

            def popup_gone(what):
                deadline = time.monotonic() + xs.TIMEOUT
                while app.other_windows():
                    if time.monotonic() > deadline:
                        raise xs.CheckFailed(f"{what}: the popup stayed open")
                    time.sleep(0.1)

            def measure(value, name):
                keys("ctrl+m")
                typed(value)
                keys("Return")
                app.wait_other_window()
                x.tool("import", "-window", "root", os.path.join(out, f"{name}.png"))

            # The focus starts on the count shown: Space there changes nothing.
            keys("space")
            copied(EXPECTED["start"], "Space at start")

            # Into row 1 and back: the selector takes the focus on 4 bands, two steps on is 6.
            keys("Tab", "shift+Tab", "Right", "Right")
            copied(EXPECTED["six"], "Shift+Tab into the selector, Right, Right")

            # 5 bands and a tolerance by value; then a measurement lists several parts.
            keys("Left")
            typed("4K7J")
            keys("Return")
            measure("10M", "popup-10M")
            # The next value typed closes the popup and is the value field's: no part is taken.
            typed("22k")
            popup_gone("a value typed over the popup")
            keys("Return")
            copied(EXPECTED["typed"], "22k typed while the popup was open")

            # Down moves into the parts; then a digit takes one.
            measure("4.7k", "popup-4k7")
            keys("Down", "1")
            popup_gone("Down, 1")
            copied(EXPECTED["part"], "Down, 1 in the popup")
            app.alive()
            app.close_and_wait()
        finally:
            app.kill()


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
