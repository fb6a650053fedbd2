#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Values typed and stepped as a user would under Xvfb: "4k7" Enter, "475R" Enter (which
switches to 5 bands), "+", "R22" Enter, "-", the wheel over the drawing, and a refused value
that Esc drops; the bands probed at the design coordinates after each."""

import os
import sys

import xsession as xs
from xsession import BAND_TOPS, band_point

BIN = xs.bin_dir_from_args()

BLACK, BROWN, RED, _, YELLOW, GREEN, _, VIOLET, _, _ = xs.DIGIT_COLOURS


def bands(count, colours):
    """Probes for the digit and multiplier bands of a band count, top down."""
    tops = [t for i, t in enumerate(BAND_TOPS[count]) if t is not None and i < 4]
    return {band_point(t): c for t, c in zip(tops, colours)}


def body(workdir, out):
    with xs.started(workdir, BIN) as (x, app, win):
        def enter(text, count, colours, name):
            x.typed(text)
            x.keys("Return")
            x.expect_pixels(win, bands(count, colours), f"{text} Enter",
                            save_as=os.path.join(out, f"{name}.png"))
            xs.log(f"{text} Enter: the bands hold")

        def step(key, count, colours, name):
            x.keys(key)
            x.expect_pixels(win, bands(count, colours), key,
                            save_as=os.path.join(out, f"{name}.png"))
            xs.log(f"{key}: the bands hold")

        enter("4k7", 4, [YELLOW, VIOLET, RED], "4k7")
        enter("475R", 5, [YELLOW, VIOLET, GREEN, BLACK], "475R")
        step("plus", 5, [GREEN, BROWN, BLACK, BLACK], "plus")
        enter("R22", 5, [BLACK, RED, RED, xs.SILVER], "R22")
        step("minus", 5, [BLACK, RED, BLACK, xs.SILVER], "minus")

        # Wheel up over the resistor body: back to 0.22 ohm.
        x.tool("xdotool", "mousemove", "--sync", "--window", str(win),
               *map(str, band_point(BAND_TOPS[5][0])), "click", "4")
        x.expect_pixels(win, bands(5, [BLACK, RED, RED, xs.SILVER]), "wheel up")

        # A refused value says why in a popup of its own; Esc drops both.
        before = x.screenshot(win)
        x.typed("1,000")
        x.keys("Return")
        app.wait_other_window()
        x.keys("Escape")
        app.wait_popups_gone_unchanged(before, "refused value",
                                       os.path.join(out, "after-refusal.png"))
        xs.log("1,000 refused, Esc: nothing changed")


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
