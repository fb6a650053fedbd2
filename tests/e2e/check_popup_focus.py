#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys go where they are aimed, under Xvfb and by keyboard (and a click on a field), read back
through the clipboard: Space at start keeps the 4 bands shown; Shift+Tab back into the band-count
selector lands on the count chosen, so Right steps on from there; the arrow keys on the help
button stay there; a reading typed while the measurement popup is open is answered as a reading,
never taken as the part, and Esc ends it; Down then a digit takes a part; a click on the
tolerance or coefficient field aims what is typed next at it; the window menu's Copy by its
access key.

    check_popup_focus.py <build>/bin en|de
"""

import os
import sys
import time

import xsession as xs

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
LOCALE = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}[LANGUAGE]
# What Ctrl+C copies after each step begins with, or holds.
EXPECTED = {
    "en": {"start": "colours: black black black (not chosen)",
           "six": "colours: black black black black (not chosen) (not chosen)",
           "value": "colours: yellow violet black brown gold",
           "reading": "measured 22 k\u03a9",
           "part": "colours: yellow violet black brown silver",
           "tolerance": "colours: yellow violet black brown red\n",
           "tempco": "colours: yellow violet black brown red red",
           "copy": "p"},
    "de": {"start": "Farbringe: schwarz schwarz schwarz (nicht gew\u00e4hlt)",
           "six": "Farbringe: schwarz schwarz schwarz schwarz (nicht gew\u00e4hlt) "
                  "(nicht gew\u00e4hlt)",
           "value": "Farbringe: gelb violett schwarz braun gold",
           "reading": "Messwert 22 k\u03a9",
           "part": "Farbringe: gelb violett schwarz braun silber",
           "tolerance": "Farbringe: gelb violett schwarz braun rot\n",
           "tempco": "Farbringe: gelb violett schwarz braun rot rot",
           "copy": "k"},
}[LANGUAGE]
# The tolerance and the coefficient field, in the result panel at (149, 185).
TOLERANCE_POINT = (149 + 8 + 21, 185 + 39 + 8)
TEMPCO_POINT = (149 + 85 + 21, 185 + 39 + 8)


def body(workdir, out):
    with xs.started(workdir, BIN, LOCALE) as (x, app, win):
        keys = x.keys

        def typed(text):
            x.typed(text, delay=40)

        def copied(expected, what):
            return x.copied(win, expected, what, os.path.join(out, "failed.png"))

        def shot(name):
            x.tool("import", "-window", "root", os.path.join(out, f"{name}.png"))

        def measure(value, name):
            keys("ctrl+m")
            typed(value)
            keys("Return")
            app.wait_other_window()
            shot(name)

        # The focus starts on the count shown: Space there changes nothing. Row 1's black,
        # picked next, lets the details list the bands of the count shown.
        keys("space")
        keys("Tab", "space")
        copied(EXPECTED["start"], "Space at start")

        # Back from row 1: the selector takes the focus on 4 bands, two steps on is 6.
        keys("shift+Tab", "Right", "Right")
        copied(EXPECTED["six"], "Shift+Tab into the selector, Right, Right")

        # Back to the help button: its arrow keys once walked on into the selector, and the
        # next one changed the band count.
        keys("shift+Tab", "Right", "Left", "Left")
        copied(EXPECTED["six"], "arrows on the help button")
        keys("Tab")

        # 5 bands and a tolerance by value; then a measurement lists several parts.
        keys("Left")
        typed("4K7J")
        keys("Return")
        copied(EXPECTED["value"], "4K7J typed")
        measure("10M", "popup-10M")
        # The next reading typed is a reading: the popup answers it, no part is taken.
        typed("22k")
        keys("Return")
        shot("popup-22k")
        if not app.other_windows():
            raise xs.CheckFailed("the popup closed on a second reading")
        keys("Escape")
        app.wait_others_gone("Esc after the second reading")
        text = copied(EXPECTED["reading"], "22k typed while the popup was open")
        if not text.startswith(EXPECTED["value"]):
            raise xs.CheckFailed(f"a second reading changed the bands: {text!r}")

        # Down moves into the parts; then a digit takes one. 4.7 kΩ measured on 22 kΩ lists
        # the parts it can be.
        typed("22k")
        keys("Return")
        measure("4.7k", "popup-4k7")
        keys("Down", "1")
        app.wait_others_gone("Down, 1")
        copied(EXPECTED["part"], "Down, 1 in the popup")

        # A click on the tolerance field, then 2: a tolerance, not 2 Ω. Copied through the
        # window menu's access key.
        x.click(win, *TOLERANCE_POINT)
        shot("tolerance-focus")
        typed("2")
        shot("tolerance-field")
        keys("Return")
        keys("shift+F10")
        keys(EXPECTED["copy"])
        text = ""
        for _ in range(50):
            text = x.clipboard()
            if EXPECTED["tolerance"] in text:
                break
            time.sleep(0.1)
        else:
            shot("failed")
            raise xs.CheckFailed(f"tolerance 2, Copy by its access key: {text!r}")
        xs.log(f"tolerance 2, Copy by its access key: {EXPECTED['tolerance']!r}")

        # The coefficient field: 50 ppm/K, in 6 bands.
        x.click(win, *TEMPCO_POINT)
        typed("50")
        keys("Return")
        copied(EXPECTED["tempco"], "50 in the coefficient field")


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
