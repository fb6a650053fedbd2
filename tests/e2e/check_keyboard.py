#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole window by keyboard alone under Xvfb: for each band count, chosen with the arrow
keys in the band-count selector, Tab to every row shown, Home and Right to a colour, Space
(or Enter) to pick it; the bands probed at the design coordinates. Then Tab to the help button
and Space opens the help viewer. Shift+Tab leads back up the rows to the selector.

    check_keyboard.py <build>/bin en|de
"""

import os
import sys

import xsession as xs
from xsession import BAND_TOPS, band_point

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
LOCALE = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}[LANGUAGE]
VIEWER_TITLE = {"en": "Tavrel Help", "de": "Tavrel-Hilfe"}[LANGUAGE]

# Each row's swatches left to right, as (suffix, colour); rows 5 and 6 offer fewer colours.
DIGITS = [(str(d), c) for d, c in enumerate(xs.DIGIT_COLOURS)]
SILVER, GOLD = ("silver", xs.SILVER), ("gold", xs.GOLD)
ROWS = [
    DIGITS,
    DIGITS,
    DIGITS,
    DIGITS + [SILVER, GOLD],
    [DIGITS[1], DIGITS[2], DIGITS[3], DIGITS[5], DIGITS[6], DIGITS[7], SILVER, GOLD],
    DIGITS[:9],
]

# Per band count, the colour to pick in each row shown (None: row hidden).
PICKS = {
    3: ["4", "7", None, "2", None, None],
    4: ["1", "0", None, "3", "gold", None],
    5: ["2", "2", "0", "1", "1", None],
    6: ["6", "8", "9", "silver", "7", "2"],
}


def body(workdir, out):
    with xs.started(workdir, BIN, LOCALE) as (x, app, win):
        def keys(*names):
            x.keys(*names, delay=20)

        # At start the selector has the focus, on 4 bands.
        current = 4
        for count in (3, 4, 5, 6):
            if count != current:
                keys(*(["Right" if count > current else "Left"] * abs(count - current)))
            current = count
            probes = {}
            for row, suffix in enumerate(PICKS[count]):
                if suffix is None:
                    continue
                index = [s for s, _ in ROWS[row]].index(suffix)
                # Space and Enter both pick; use each.
                pick = "space" if row % 2 == 0 else "Return"
                keys("Tab", "Home", *(["Right"] * index), pick)
                probes[band_point(BAND_TOPS[count][row])] = ROWS[row][index][1]
            x.expect_pixels(win, probes, f"{count} bands by keyboard",
                            save_as=os.path.join(out, f"{count}-bands.png"))
            xs.log(f"{count} bands: every band set from the keyboard")
            x.screenshot(win, os.path.join(out, f"{count}-bands-focus.png"))
            if count < 6:
                # Back up the rows to the selector.
                keys(*(["shift+Tab"] * sum(p is not None for p in PICKS[count])))

        # From the last row Tab reaches the help button; Space opens the help.
        keys("Tab", "space")
        viewer = x.find_by_name(f"^{VIEWER_TITLE}$")
        xs.log("help button by keyboard: the viewer opened")
        x.close_window(viewer)
        x.wait_gone_by_name(f"^{VIEWER_TITLE}$")


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
