#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which part is in the hand, through the clipboard under Xvfb: the details before any band is
chosen, the misreadings of a reading that is no standard value, a measurement that names the
misread band, a measurement at start that names the standard part, and a meter's own reading:
four significant digits with prefix and blank, and an open circuit (OL). Clicks with the
mouse, Ctrl+M, typing and Ctrl+C as a user makes them, Ctrl+C in the popup too.

    check_measurement.py <build>/bin en|de
"""

import os
import sys

import xsession as xs
from xsession import ROW_TOPS, swatch_point

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
LOCALE = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}[LANGUAGE]
EXPECTED = {
    "en": {"misread": "yellow orange red gold: 4.3 k\u03a9",
           "fits": "yellow violet brown gold: 470 \u03a9 \u00b15 %",
           "standard": "yellow violet red gold: 4.7 k\u03a9 \u00b15 %",
           "measured_470": "470", "measured_463": "4.63k",
           "start": "no band chosen yet: click a colour for each band",
           "meter_typed": "4.632 k", "meter": "measured 4.632 k\u03a9: within 4.465 k\u03a9",
           "open": "measured OL: the part is open"},
    "de": {"misread": "gelb orange rot gold: 4,3 k\u03a9",
           "fits": "gelb violett braun gold: 470 \u03a9 \u00b15 %",
           "standard": "gelb violett rot gold: 4,7 k\u03a9 \u00b15 %",
           "measured_470": "470", "measured_463": "4,63k",
           "start": "noch kein Ring gew\u00e4hlt: f\u00fcr jeden Ring eine Farbe anklicken",
           "meter_typed": "4,632 k",
           "meter": "Messwert 4,632 k\u03a9: im Toleranzbereich 4,465 k\u03a9",
           "open": "Messwert OL: das Bauteil ist unterbrochen"},
}[LANGUAGE]


def body(workdir, out):
    with xs.started(workdir, BIN, LOCALE) as (x, app, win):
        def copied(expected, what):
            return x.copied(win, expected, what, os.path.join(out, "failed.png"))

        def measure(value, name, copied_while_open=None):
            x.key(win, "ctrl+m")
            x.typed(value)
            x.keys("Return")
            app.wait_other_window()
            x.tool("import", "-window", "root", os.path.join(out, f"{name}.png"))
            if copied_while_open:
                # Ctrl+C copies the details with the popup open, and leaves it open.
                x.keys("ctrl+c")
                text = x.clipboard()
                if copied_while_open not in text or not app.other_windows():
                    raise xs.CheckFailed(f"{name}: Ctrl+C in the popup copied {text!r}")
                xs.log(f"{name}: Ctrl+C in the popup copies {copied_while_open!r}")
            x.keys("Escape")
            app.wait_others_gone(f"{name}: Esc")

        # Before any click the details say how to begin, not what the start fill reads as.
        copied(EXPECTED["start"], "the details at start")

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

        # What the meter shows, as it shows it: four digits, a blank and the prefix.
        measure(EXPECTED["meter_typed"], "meter-4k632", copied_while_open=EXPECTED["meter"])
        copied(EXPECTED["meter"], "4.632 kΩ on yellow violet red gold")
        measure("OL", "meter-open")
        copied(EXPECTED["open"], "OL on yellow violet red gold")


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
