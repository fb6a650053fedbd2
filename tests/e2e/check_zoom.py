#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The zoom under Xvfb, as a user meets it: Ctrl+Plus, Ctrl+=, the keypad's plus,
Ctrl+Minus and Ctrl+0 resize the window by the zoom's steps; swatches show their colour and
take clicks at the zoomed places; the window menu's entries zoom too, reached by their access
keys in English and German; the zoom is kept for the next start, nonsense in the settings file
is not, and on a small screen the zoom stops at the largest step that fits."""

import os
import sys
import time

import xsession as xs
from xsession import BAND_TOPS, ROW_TOPS, band_point, swatch_point

BIN = xs.bin_dir_from_args()


def scaled(value, percent):
    """A design length at a zoom, rounded half up as the window rounds it."""
    return (value * percent + 50) // 100


def point(xy, percent):
    return scaled(xy[0], percent), scaled(xy[1], percent)


def size_at(percent):
    return scaled(xs.CLIENT_SIZE[0], percent), scaled(xs.CLIENT_SIZE[1], percent)


class Session:
    """The program started in a configuration directory that outlives it; it ends as every
    check's program does (xsession.Program) when the with block is left."""

    def __init__(self, x, config, lang="en_US.UTF-8"):
        self.x = x
        self.app = xs.Program(x, os.path.join(BIN, "tavrel"),
                              env=dict(xs.user_env(lang), XDG_CONFIG_HOME=config))
        self.win = None

    def __enter__(self):
        self.app.__enter__()
        try:
            self.win = self.app.wait_main_window()
        except BaseException:
            self.app.kill()
            raise
        return self

    def __exit__(self, *exc):
        return self.app.__exit__(*exc)

    def expect_size(self, percent, what):
        deadline = time.monotonic() + xs.TIMEOUT
        while True:
            size = self.x.window_size(self.win)
            if size == size_at(percent):
                return
            if time.monotonic() > deadline:
                raise xs.CheckFailed(f"{what}: window is {size}, not {size_at(percent)} "
                                     f"({percent} %)")
            time.sleep(0.05)

    def key(self, key, percent):
        self.x.key(self.win, key)
        self.expect_size(percent, key)
        xs.log(f"{key}: {percent} %")

    def menu_entry(self, access_key, percent):
        """The window menu opened from the keyboard, an entry chosen by its access key."""
        self.x.key(self.win, "shift+F10")
        self.app.wait_other_window()
        self.x.tool("xdotool", "key", access_key)
        self.expect_size(percent, f"menu entry {access_key!r}")
        xs.log(f"menu entry {access_key!r}: {percent} %")


def swatches_and_click(x, s, percent, out):
    """At a zoom: the swatches' centres, a click on one, the band it paints."""
    tops = ROW_TOPS[4]
    probes = {point(swatch_point(tops[0], d), percent): xs.DIGIT_COLOURS[int(d)]
              for d in "0123456789"}
    # Off the caption, as check_window probes at the design's size.
    probes = {(px - scaled(4, percent), py + scaled(4, percent)): rgb
              for (px, py), rgb in probes.items()}
    x.expect_pixels(s.win, probes, f"swatches at {percent} %")
    x.click(s.win, *point(swatch_point(tops[1], "6"), percent))
    x.expect_pixels(s.win, {point(band_point(BAND_TOPS[4][1]), percent): xs.DIGIT_COLOURS[6],
                            point((10, 10), percent): xs.BACKGROUND},
                    f"band 2 clicked blue at {percent} %",
                    save_as=os.path.join(out, f"zoom{percent}.png"))
    xs.log(f"{percent} %: swatch colours and a click at the zoomed places hold")


def body(workdir, out):
    config = os.path.join(workdir, "config")
    settings = os.path.join(config, "tavrel", "tavrel.conf")
    with xs.XServer(workdir, "1920x1080") as x:
        with Session(x, config) as s:
            s.expect_size(100, "at start")
            x.expect_pixels(s.win, {band_point(BAND_TOPS[4][0]): xs.BLACK}, "start look",
                            save_as=os.path.join(out, "zoom100.png"))
            s.key("ctrl+plus", 125)
            s.key("ctrl+equal", 150)
            swatches_and_click(x, s, 150, out)
            s.key("ctrl+KP_Add", 200)
            swatches_and_click(x, s, 200, out)
            s.key("ctrl+plus", 250)
            s.key("ctrl+plus", 300)
            s.key("ctrl+plus", 300)
            s.key("ctrl+minus", 250)
            s.key("ctrl+KP_Subtract", 200)
            # Plus without Ctrl steps the value, not the zoom.
            x.key(s.win, "plus")
            time.sleep(0.3)
            s.expect_size(200, "plus without Ctrl")

        with Session(x, config) as s:
            s.expect_size(200, "the next start")
            xs.log("the next start: 200 %, as kept")
            s.key("ctrl+0", 100)

        # The entries by their access keys: "Zoom &in", "Zoom &out", "&Actual size";
        # "Ver&größern", "Verkl&einern", "&Originalgröße".
        for lang, zoom_in, zoom_out, actual in (("en_US.UTF-8", "i", "o", "a"),
                                                ("de_DE.UTF-8", "g", "e", "o")):
            with Session(x, config, lang) as s:
                s.expect_size(100, f"{lang} at start")
                s.menu_entry(zoom_in, 125)
                s.menu_entry(zoom_in, 150)
                s.menu_entry(zoom_out, 125)
                s.menu_entry(actual, 100)

        for nonsense in ("[Window]\nzoom=banana\n", "[Window]\nzoom=175\n", "\0\xff[Window\n"):
            with open(settings, "w", encoding="latin-1") as f:
                f.write(nonsense)
            with Session(x, config) as s:
                s.expect_size(100, f"settings file holding {nonsense!r}")
        xs.log("nonsense in the settings file: 100 %")

    # 300 % is 1002 by 759: on a 1000 by 700 screen the zoom stops at 250 %.
    with open(settings, "w") as f:
        f.write("[Window]\nzoom=300\n")
    with xs.XServer(workdir, "1000x700") as x:
        with Session(x, config) as s:
            s.expect_size(250, "kept 300 % on a 1000x700 screen")
            s.key("ctrl+plus", 250)
        xs.log("on a small screen: 250 %")


if __name__ == "__main__":
    sys.exit(xs.run_check(body))
