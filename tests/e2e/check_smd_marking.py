#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""SMD markings in the real window under Xvfb: Ctrl+D, a code typed and Enter set the bands of
a leaded part of the same value, and the details copied with Ctrl+C begin with the marking; a
refused code shows its line below the field, and Esc drops the field with nothing changed.

    check_smd_marking.py <build>/bin en|de
"""

import os
import sys
import time

import xsession as xs

BIN = xs.bin_dir_from_args()
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "en"
LOCALE = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}[LANGUAGE]
EXPECTED = {
    "en": [("01C", "SMD 01C (EIA-96): 10 k\u03a9 \u00b11 %\n",
            "colours: brown black black red brown\n"),
           ("68x", "SMD 68X (EIA-96): 49.9 \u03a9 \u00b11 %\n",
            "colours: yellow white white gold brown\n"),
           ("472", "SMD 472 (3-digit): 4.7 k\u03a9 \u00b15 % (usual tolerance, not marked)\n",
            "colours: yellow violet red gold\n")],
    "de": [("01C", "SMD 01C (EIA-96): 10 k\u03a9 \u00b11 %\n",
            "Farbringe: braun schwarz schwarz rot braun\n"),
           ("68x", "SMD 68X (EIA-96): 49,9 \u03a9 \u00b11 %\n",
            "Farbringe: gelb wei\u00df wei\u00df gold braun\n"),
           ("4r7", "SMD 4R7 (3-stellig): 4,7 \u03a9 \u00b15 % (\u00fcbliche Toleranz, nicht aufgedruckt)\n",
            "Farbringe: gelb violett gold gold\n")],
}[LANGUAGE]


def body(workdir, out):
    with xs.started(workdir, BIN, LOCALE) as (x, app, win):
        def copied(head, colours, what):
            deadline = time.monotonic() + xs.TIMEOUT
            while True:
                x.key(win, "ctrl+c")
                text = x.clipboard()
                if text.startswith(head) and colours in text:
                    xs.log(f"{what}: the details begin {head.strip()!r}")
                    return text
                if time.monotonic() > deadline:
                    x.screenshot(win, os.path.join(out, "failed.png"))
                    raise xs.CheckFailed(f"{what}: not {head!r} and {colours!r} in {text!r}")
                time.sleep(0.2)

        def type_marking(code):
            x.key(win, "ctrl+d")
            x.typed(code)
            x.keys("Return")

        for code, head, colours in EXPECTED:
            type_marking(code)
            text = copied(head, colours, code)
        x.screenshot(win, os.path.join(out, "marking.png"))

        # A refused code: its line below the field, and nothing changes.
        type_marking("97A")
        app.wait_other_window()
        x.tool("import", "-window", "root", os.path.join(out, "refused.png"))
        x.keys("Escape")
        deadline = time.monotonic() + xs.TIMEOUT
        while app.other_windows():
            if time.monotonic() > deadline:
                raise xs.CheckFailed("Esc left the refusal's line open")
            time.sleep(0.1)
        if copied(EXPECTED[-1][1], EXPECTED[-1][2], "after 97A") != text:
            raise xs.CheckFailed("a refused code changed the details")


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
