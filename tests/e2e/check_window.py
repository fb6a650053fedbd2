#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real window under Xvfb: the start look, a swatch clicked in every visible row of
every mode, the drawing rearranged by the band-count buttons, the window menu opened and
dismissed; pixels probed at the design coordinates, exit code 0 at the end."""

import os
import sys

import xsession as xs
from xsession import BAND_TOPS, ROW_TOPS, band_point, swatch_point, radio_point

BIN = xs.bin_dir_from_args()

# A digit for each row in each mode; rows 5 and 6 pick colours they offer.
PICKS = {
    3: ["2", "7", None, "silver", None, None],
    4: ["4", "7", None, "2", "gold", None],
    5: ["9", "1", "6", "3", "5", None],
    6: ["1", "0", "8", "gold", "silver", "4"],
}


def colour_of(suffix):
    if suffix == "silver":
        return xs.SILVER
    if suffix == "gold":
        return xs.GOLD
    return xs.DIGIT_COLOURS[int(suffix)]


def start_look():
    """The 4-band start look: bands 1, 2 and the multiplier black, the tolerance olive,
    bands 3 and 6 hidden (body colour shows), leads, background, the result panel."""
    probes = {
        (10, 10): xs.BACKGROUND,
        (20, 150): xs.BACKGROUND,
        (300, 240): xs.BACKGROUND,  # result panel face
        (116, 20): xs.LEAD,
        (116, 210): xs.LEAD,
        (100, 52): xs.BODY,  # above band 1
        (100, 180): xs.BODY,  # below the last band
        band_point(15): xs.BLACK,
        band_point(35): xs.BLACK,
        band_point(55): xs.BLACK,  # the multiplier in band 3's place
        band_point(75): xs.OLIVE,
        band_point(95): xs.BODY,
        band_point(115): xs.BODY,
        (149 + 44 + 3, 185 + 7 + 3): xs.WHITE,  # Label_R
        (149 + 8 + 3, 185 + 39 + 3): xs.WHITE,  # Label_T
        (149 + 85 + 3, 185 + 39 + 3): xs.WHITE,  # Label_TC
    }
    # Every swatch of the visible rows shows its own colour.
    for row, top in enumerate(ROW_TOPS[4]):
        if top is None:
            continue
        offered = {0: "0123456789", 1: "0123456789", 3: "0123456789",
                   4: "123567"}[row]
        for d in offered:
            x, y = swatch_point(top, d)
            probes[(x - 4, y + 4)] = xs.DIGIT_COLOURS[int(d)]  # off the caption
    return probes


def body(workdir, out):
    with xs.XServer(workdir) as x:
        if x.dpi() != (96, 96):
            raise xs.CheckFailed(f"screen is not at 96 DPI: {x.dpi()}")
        with xs.Program(x, os.path.join(BIN, "tavrel"), env=xs.user_env("en_US.UTF-8")) as app:
            win = app.wait_main_window()
            x.expect_title(win, "Tavrel")
            size = x.window_size(win)
            if size != xs.CLIENT_SIZE:
                raise xs.CheckFailed(f"window is {size}, not {xs.CLIENT_SIZE}")
            x.expect_pixels(win, start_look(), "start look",
                            save_as=os.path.join(out, "start.png"))

            # Down and up through the modes, so every row moves both ways.
            for bands in (6, 3, 5, 4, 6):
                x.click(win, *radio_point(bands))
                probes = {}
                tops = BAND_TOPS[bands]
                for row, suffix in enumerate(PICKS[bands]):
                    if suffix is None:
                        continue
                    x.click(win, *swatch_point(ROW_TOPS[bands][row], suffix))
                    probes[band_point(tops[row])] = colour_of(suffix)
                # Where no band is shown in this mode, the body shows through.
                used = {t for t in tops if t is not None}
                for t in (15, 35, 55, 75, 95, 115):
                    if t not in used:
                        probes[band_point(t)] = xs.BODY
                x.expect_pixels(win, probes, f"{bands} bands",
                                save_as=os.path.join(out, f"bands{bands}.png"))
                xs.log(f"{bands} bands: {len(probes)} probes hold")

            # The window menu opens on the background and goes away with Escape,
            # changing nothing.
            before = x.screenshot(win)
            x.tool("xdotool", "mousemove", "--sync", "--window", str(win), "20", "150",
                   "click", "3")
            app.wait_other_window()
            # A popup menu holds the keyboard itself: no focus change, just the key.
            x.tool("xdotool", "key", "Escape")
            app.wait_popups_gone_unchanged(before, "window menu dismissed with Escape",
                                           os.path.join(out, "after-menu.png"))


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
