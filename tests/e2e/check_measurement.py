#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which part is in the hand, through the clipboard under Xvfb: the misreadings of a reading
that is no standard value, a measurement that names the misread band, and a measurement at
start that names the standard part. Clicks with the mouse, Ctrl+M, typing and Ctrl+C as a
user makes them.

    check_measurement.py <build>/bin en|de
"""

import os
import sys
import time

import xsession as xs
from xsession import ROW_TOPS, swatch_point

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
LOCALE = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}[LANGUAGE]
EXPECTED = {
    "en": {"misread": "yellow orange red gold: 4.3 k\u03a9",
           "fits": "yellow violet brown gold: 470 \u03a9 \u00b15 %",
           "standard": "yellow violet red gold: 4.7 k\u03a9 \u00b15 %",
           "measured_470": "470", "measured_463": "4.63k"},
    "de": {"misread": "gelb orange rot gold: 4,3 k\u03a9",
           "fits": "gelb violett braun gold: 470 \u03a9 \u00b15 %",
           "standard": "gelb violett rot gold: 4,7 k\u03a9 \u00b15 %",
           "measured_470": "470", "measured_463": "4,63k"},
}[LANGUAGE]


def body(workdir, out):
    with xs.XServer(workdir) as x:
        with xs.Program(x, os.path.join(BIN, "tavrel"),
                        env={"LANG": LOCALE, "LC_ALL": None, "LANGUAGE": None}) as app:
            win = app.wait_main_window()
            x.focus(win)

            def copied(expected, what):
                deadline = time.monotonic() + xs.TIMEOUT
                while True:
                    x.key(win, "ctrl+c")
                    text = x.clipboard()
                    if expected in text:
                        xs.log(f"{what}: the clipboard names {expected!r}")
                        return text
                    if time.monotonic() > deadline:
                        x.screenshot(win, os.path.join(out, "failed.png"))
                        raise xs.CheckFailed(f"{what}: {expected!r} not in {text!r}")
                    time.sleep(0.2)

            def measure(value, name):
                x.key(win, "ctrl+m")
                x.tool("xdotool", "type", "--delay", "30", value)
                x.tool("xdotool", "key", "Return")
                app.wait_other_window()
                x.tool("import", "-window", "root", os.path.join(out, f"{name}.png"))
                x.tool("xdotool", "key", "Escape")
                deadline = time.monotonic() + xs.TIMEOUT
                while app.other_windows():
                    if time.monotonic() > deadline:
                        raise xs.CheckFailed(f"{name}: Esc left the popup open")
                    time.sleep(0.1)

            # At start: the standard parts that hold 4.63 kΩ.
            measure(EXPECTED["measured_463"], "start-4k63")
            copied(EXPECTED["standard"], "4.63 kΩ at start")

            # Yellow yellow red gold is no E24 value: yellow orange red gold is.
            for row, suffix in ((0, "4"), (1, "4"), (3, "2"), (4, "gold")):
                x.click(win, *swatch_point(ROW_TOPS[4][row], suffix))
            copied(EXPECTED["misread"], "yellow yellow red gold")

            # Yellow violet red gold measured at 470 Ω: the multiplier was brown.
            x.click(win, *swatch_point(ROW_TOPS[4][1], "7"))
            measure(EXPECTED["measured_470"], "470-on-4k7")
            copied(EXPECTED["fits"], "470 Ω on yellow violet red gold")


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
