#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the @2x window icon and help glyph of ui/resources from their vector sources.

The 1x images are pixel art in 16 colours; their @2x variants are the same drawings
rendered at twice the size with crisp edges and mapped onto the same few colours, so
a 2x screen shows sharp pixels instead of a blurred enlargement. The glyph's disabled
half is made the way the 1x one was drawn: its outlines in grey, and a white copy one
logical pixel down and right where the normal image shows background.

    python3 packaging/artwork/draw_2x_xpm.py    # rewrites ui/resources/*@2x.xpm
Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
"""
import pathlib
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
RESOURCES = HERE.parent.parent / "ui" / "resources"
CRISP = "* { shape-rendering: crispEdges; }"


def render(svg, width, height):
    """RGBA rows of svg rendered at width x height with crisp edges."""
    css = HERE / ".crisp.css"
    css.write_text(CRISP)
    try:
        png = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height),
                              "--stylesheet", str(css), str(svg)],
                             check=True, capture_output=True).stdout
    finally:
        css.unlink()
    raw = subprocess.run(["/usr/bin/convert", "png:-", "-depth", "8", "rgba:-"], input=png,
                         check=True, capture_output=True).stdout
    px = [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]
    return [px[y * width:(y + 1) * width] for y in range(height)]


def nearest(rgba, palette):
    """The palette key closest to a pixel; mostly transparent pixels are None."""
    r, g, b, a = rgba
    if a < 128:
        return None
    return min(palette, key=lambda k: sum((c - p) ** 2 for c, p in zip((r, g, b), palette[k])))


def write_xpm(path, name, rows, palette, transparent=None):
    keys = sorted({k for row in rows for k in row if k is not None})
    lines = [f'"{len(rows[0])} {len(rows)} {len(keys) + (transparent is not None)} 1",']
    if transparent is not None:
        lines.append(f'"{transparent} c None",')
    for k in keys:
        r, g, b = palette[k]
        lines.append(f'"{k} c #{r:02X}{g:02X}{b:02X}",')
    for row in rows:
        lines.append('"' + "".join(transparent if k is None else k for k in row) + '",')
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\nstatic const char *const %s[] = {\n%s\n};\n" % (name, "\n".join(lines))
    path.write_text(text)


def icon():
    palette = {"b": (0xD9, 0xDB, 0xC8), "k": (0, 0, 0), "l": (0x80, 0x80, 0x80),
               "n": (0, 0, 0x80), "o": (0xD6, 0xC4, 0x21), "r": (0xFF, 0, 0),
               "v": (0xFF, 0x80, 0xFF), "y": (0xFF, 0xFF, 0)}
    rows = [[nearest(p, palette) for p in row]
            for row in render(HERE.parent / "org.example.tavrel.svg", 64, 64)]
    write_xpm(RESOURCES / "icon@2x.xpm", "tavrel_icon_2x", rows, palette, transparent=".")


def glyph():
    palette = {"b": (0, 0, 0x80), "g": (0x80, 0x80, 0x80), "k": (0, 0, 0),
               "o": (0x80, 0x80, 0), "r": (0xFF, 0, 0), "w": (0xFF, 0xFF, 0xFF)}
    normal = [[nearest(p, palette) for p in row]
              for row in render(HERE / "help_glyph.svg", 32, 32)]
    side = len(normal)
    ink = lambda x, y: 0 <= x < side and 0 <= y < side and normal[y][x] in ("k", "r")
    # The white copy shows only where the normal image has background, as in the 1x sheet.
    shadow = lambda x, y: ink(x - 2, y - 2) and normal[y][x] == "o"
    disabled = [["g" if ink(x, y) else "w" if shadow(x, y) else "o" for x in range(side)]
                for y in range(side)]
    rows = [normal[y] + disabled[y] for y in range(side)]
    write_xpm(RESOURCES / "help_glyph@2x.xpm", "help_glyph_2x", rows, palette)


if __name__ == "__main__":
    icon()
    glyph()
