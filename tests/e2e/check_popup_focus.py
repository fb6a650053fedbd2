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

import xsession as xs

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
LOCALE = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}[LANGUAGE]
# What Ctrl+C copies after each step begins with.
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
    with xs.started(workdir, BIN, LOCALE) as (x, app, win):
        keys = x.keys

        def typed(text):
            x.typed(text, delay=40)

        def copied(expected, what):
            x.copied(win, expected, what, os.path.join(out, "failed.png"))

        def measure(value, name):
            keys("ctrl+m")
            typed(value)
            keys("Return")
            app.wait_other_window()
            x.tool("import", "-window", "root", os.path.join(out, f"{name}.png"))

        # The focus starts on the count shown: Space there changes nothing. Row 1's black,
        # picked next, lets the details list the bands of the count shown.
        keys("space")
        keys("Tab", "space")
        copied(EXPECTED["start"], "Space at start")

        # Back from row 1: the selector takes the focus on 4 bands, two steps on is 6.
        keys("shift+Tab", "Right", "Right")
        copied(EXPECTED["six"], "Shift+Tab into the selector, Right, Right")

        # 5 bands and a tolerance by value; then a measurement lists several parts.
        keys("Left")
        typed("4K7J")
        keys("Return")
        measure("10M", "popup-10M")
        # The next value typed closes the popup and is the value field's: no part is taken.
        typed("22k")
        app.wait_others_gone("a value typed over the popup")
        keys("Return")
        copied(EXPECTED["typed"], "22k typed while the popup was open")

        # Down moves into the parts; then a digit takes one.
        measure("4.7k", "popup-4k7")
        keys("Down", "1")
        app.wait_others_gone("Down, 1")
        copied(EXPECTED["part"], "Down, 1 in the popup")


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
