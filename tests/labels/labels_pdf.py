#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The labels as a printer gets them: the real command writes PDFs, poppler (pdftoppm,
pdftotext, pdfinfo, pdffonts) renders and reads them, and each page is checked against the
sheet's geometry as its maker gives it: the page size, every label's cut lines where the grid
puts them, nothing drawn outside a label's safe area or in the gaps, a known label's bands in
their colours and its words, in English and German.

    labels_pdf.py <tavrel>
"""

import os
import re
import subprocess
import sys
import tempfile

DPI = 150
MM = DPI / 25.4  # pixels a millimetre
INCH = 25.4
SAFE = 1.5  # mm content keeps from a label's edges

# page (w, h), grid (columns, rows), label (w, h), corner (left, top), pitch (x, y); mm
SHEETS = {
    "L7157": ((210, 297), (3, 11), (64, 24.3), (7, 14.85), (66, 24.3)),
    "5160": ((8.5 * INCH, 11 * INCH), (3, 10), (2.625 * INCH, 1 * INCH),
             (0.1875 * INCH, 0.5 * INCH), (2.75 * INCH, 1 * INCH)),
    "roll62": ((62, 29), (1, 1), (62, 29), (0, 0), (62, 29)),
    "tape12": ((64, 12), (1, 1), (64, 12), (0, 0), (64, 12)),
}

# The bands' colours as the labels print them (not the window's screen palette).
COLOURS = {
    "black": (0, 0, 0), "brown": (122, 69, 24), "red": (210, 20, 20), "orange": (245, 128, 0),
    "yellow": (255, 222, 0), "green": (0, 150, 60), "blue": (0, 85, 200),
    "violet": (128, 48, 168), "grey": (128, 128, 128), "white": (255, 255, 255),
    "silver": (192, 192, 192), "gold": (200, 160, 40),
}

BODY = (222, 204, 160)  # the part's beige between the bands

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def environment(lang, **extra):
    env = {k: v for k, v in os.environ.items()
           if not (k.startswith("LC_") or k in ("LANG", "LANGUAGE", "QT_QPA_PLATFORM",
                                                "DISPLAY", "WAYLAND_DISPLAY"))}
    env["LANG"] = lang
    env.update(extra)
    return env


def tavrel(args, lang="en_GB.UTF-8", stdin=None, **extra):
    return subprocess.run([TAVREL] + args, env=environment(lang, **extra), input=stdin,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)


class Page:
    """A page rendered at DPI, read from pdftoppm's PPM."""

    def __init__(self, pdf, number):
        ppm = subprocess.run(["pdftoppm", "-r", str(DPI), "-f", str(number), "-l", str(number),
                              pdf], stdout=subprocess.PIPE, check=True).stdout
        head = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        self.width, self.height = int(head.group(1)), int(head.group(2))
        self.pixels = ppm[head.end():]

    def at(self, x, y):
        i = 3 * (int(y) * self.width + int(x))
        return tuple(self.pixels[i:i + 3])

    def inked(self):
        """The pixels that are not paper white, as (x, y)."""
        w = self.width
        for y in range(self.height):
            row = self.pixels[3 * w * y:3 * w * (y + 1)]
            if row.count(255) == len(row):
                continue
            for x in range(w):
                if row[3 * x:3 * x + 3] != b"\xff\xff\xff":
                    yield x, y


def labels_of(sheet):
    (_, (columns, rows), (w, h), (left, top), (dx, dy)) = SHEETS[sheet]
    return [(left + c * dx, top + r * dy, w, h) for r in range(rows) for c in range(columns)]


def page_info(pdf):
    info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, check=True).stdout.decode()
    pages = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
    return pages, float(size.group(1)) * 25.4 / 72, float(size.group(2)) * 25.4 / 72


def text_of(pdf, page=1):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), pdf, "-"],
                          stdout=subprocess.PIPE, check=True).stdout.decode()


def dark(rgb, below=200):
    return max(rgb) < below


def check_pages(pdf, sheet, pages, what):
    count, width, height = page_info(pdf)
    (page_w, page_h) = SHEETS[sheet][0]
    check(count == pages, f"{what}: {count} pages, not {pages}")
    # pdfinfo writes points to a whole number: half a point of slack.
    check(abs(width - page_w) < 0.2 and abs(height - page_h) < 0.2,
          f"{what}: page {width:.1f} x {height:.1f} mm, not {page_w:.1f} x {page_h:.1f}")


def check_cut_lines(page, places, what, present=True):
    """Each label's cut line runs along its edges: dark on all four sides, at a quarter and
    three quarters of each; or, for labels skipped, the label is blank paper."""
    for n, (x, y, w, h) in places:
        edge = 0.1 * MM  # the line lies inside the label, 0.2 mm wide
        points = []
        for f in (0.25, 0.75):
            points += [((x + w * f) * MM, y * MM + edge), ((x + w * f) * MM, (y + h) * MM - edge),
                       (x * MM + edge, (y + h * f) * MM), ((x + w) * MM - edge, (y + h * f) * MM)]
        seen = [dark(page.at(px, py)) for px, py in points]
        if present:
            check(all(seen), f"{what}: label {n + 1} has no cut line all round at "
                  f"{x:.2f}, {y:.2f} mm ({seen})")
        else:
            check(not any(seen), f"{what}: label {n + 1} was to be left blank")


def check_nothing_outside(page, rects, inset, what):
    """Every inked pixel lies inside a label, `inset` mm in from its edges (a pixel of slack
    for anti-aliasing)."""
    boxes = [((x + inset) * MM - 1, (y + inset) * MM - 1, (x + w - inset) * MM + 1,
              (y + h - inset) * MM + 1) for x, y, w, h in rects]
    stray = None
    for px, py in page.inked():
        if not any(a <= px <= c and b <= py <= d for a, b, c, d in boxes):
            stray = (px, py)
            break
    check(stray is None, f"{what}: ink at {stray} px, outside every label's area")


def band_colours(page, rect):
    """The palette colours a label's drawing shows, left to right."""
    return [name for name, _, _ in band_runs(page, rect)]


def band_runs(page, rect):
    """The bands a label's drawing shows, left to right, as (colour, first x, last x): along
    each row of the label's upper half, the runs of at least 3 pixels of one palette colour on
    the part's body; the row that shows most of them."""
    x, y, w, h = rect
    best = []
    for py in range(int(y * MM), int((y + h / 2) * MM)):
        # Within the part's body, which text never enters.
        body = [px for px in range(int(x * MM), int((x + w) * MM))
                if all(abs(a - b) <= 3 for a, b in zip(page.at(px, py), BODY))]
        if not body:
            continue
        runs, current, length = [], None, 0
        for px in range(body[0], body[-1] + 2):
            rgb = page.at(px, py) if px <= body[-1] else None
            name = rgb and next((n for n, c in COLOURS.items()
                                 if all(abs(a - b) <= 3 for a, b in zip(rgb, c))), None)
            if name in ("white", "grey"):  # the paper and the leads
                name = None
            if name == current:
                length += 1
                continue
            if current and length >= 3:
                runs.append((current, px - length, px - 1))
            current, length = name, 1
        if len(runs) > len(best):
            best = runs
    return best


def test_l7157_sheet(directory):
    """A4 with L7157 (the default where the paper is A4): 34 labels run onto a second page;
    every label's cut lines where the grid puts them, nothing in the gaps; the first label's
    bands in their colours and its words, in both languages."""
    for lang, words, value in (("en_GB.UTF-8", "yellow · violet · red · gold", "4.7 kΩ ±5 %"),
                               ("de_DE.UTF-8", "gelb · violett · rot · gold", "4,7 kΩ ±5 %")):
        pdf = os.path.join(directory, f"l7157-{lang[:2]}.pdf")
        inputs = ["yellow violet red gold", "10k 1%"] + ["2k2 J"] * 32
        result = tavrel(["labels", "--outline", "-o", pdf] + inputs, lang)
        what = f"L7157 {lang}"
        check(result.returncode == 0 and result.stderr == b"" and result.stdout == b"",
              f"{what}: exit {result.returncode}, {result.stderr!r}")
        check_pages(pdf, "L7157", 2, what)
        page = Page(pdf, 1)
        places = list(enumerate(labels_of("L7157")))
        check_cut_lines(page, places, what)
        check_nothing_outside(page, labels_of("L7157"), 0, what)
        check(band_colours(page, places[0][1]) == ["yellow", "violet", "red", "gold"],
              f"{what}: label 1 shows {band_colours(page, places[0][1])}")
        # A part of ±1 % is a 5-band part.
        check(band_colours(page, places[1][1]) == ["brown", "black", "black", "red", "brown"],
              f"{what}: label 2 shows {band_colours(page, places[1][1])}")
        # The tolerance band stands apart, so the end to read from shows.
        runs = band_runs(page, places[0][1])
        gaps = [b[1] - a[2] for a, b in zip(runs, runs[1:])]
        check(len(gaps) == 3 and gaps[-1] > 1.5 * max(gaps[:-1]),
              f"{what}: gaps between label 1's bands {gaps}")
        text = text_of(pdf)
        for expected in (words, value, "SMD 472 · 4701", "SMD 103 · 1002 · 01C"):
            check(expected in text, f"{what}: no {expected!r} in the page's text")
        second = Page(pdf, 2)
        check_cut_lines(second, [(33, labels_of("L7157")[0])], what + " page 2")
        check_cut_lines(second, [(34, labels_of("L7157")[1])], what + " page 2", present=False)


def test_5160_sheet(directory):
    """US Letter with 5160, the default where the paper is Letter; content alone (no cut
    lines) keeps the safe distance from every edge."""
    pdf = os.path.join(directory, "5160.pdf")
    result = tavrel(["labels", "-o", pdf] + ["2k2 1% 50ppm", "4k7"] * 15, "en_US.UTF-8")
    check(result.returncode == 0, f"5160: exit {result.returncode}, {result.stderr!r}")
    check_pages(pdf, "5160", 1, "5160")
    page = Page(pdf, 1)
    check_nothing_outside(page, labels_of("5160"), SAFE, "5160")
    for n, rect in enumerate(labels_of("5160")):
        check(band_colours(page, rect) != [], f"5160: label {n + 1} has no bands")
    check(band_colours(page, labels_of("5160")[0]) ==
          ["red", "red", "black", "brown", "brown", "red"], "5160: label 1's bands")
    check("50 ppm/K" in text_of(pdf), "5160: the coefficient is not on the label")
    outlined = os.path.join(directory, "5160-outline.pdf")
    tavrel(["labels", "--outline", "--sheet", "5160", "--skip", "4", "-o", outlined, "4k7"] ,
           "de_DE.UTF-8")
    page = Page(outlined, 1)
    places = list(enumerate(labels_of("5160")))
    check_cut_lines(page, places[:4], "5160 --skip 4", present=False)
    check_cut_lines(page, places[4:5], "5160 --skip 4")
    check_cut_lines(page, places[5:], "5160 --skip 4", present=False)


def test_rolls_and_own_sheet(directory):
    """A roll and a tape print a label a page, on pages of the label's size; a sheet of the
    user's own measure puts its labels where it says."""
    for sheet in ("roll62", "tape12"):
        pdf = os.path.join(directory, f"{sheet}.pdf")
        result = tavrel(["labels", "--sheet", sheet, "--outline", "-o", pdf,
                         "brown black black red brown", "4R7", "1M 5%"])
        check(result.returncode == 0, f"{sheet}: exit {result.returncode}, {result.stderr!r}")
        check_pages(pdf, sheet, 3, sheet)
        page = Page(pdf, 1)
        check_cut_lines(page, [(0, labels_of(sheet)[0])], sheet)
        check_nothing_outside(page, labels_of(sheet), 0, sheet)
        check(band_colours(page, labels_of(sheet)[0]) ==
              ["brown", "black", "black", "red", "brown"], f"{sheet}: label 1's bands")
    pdf = os.path.join(directory, "own.pdf")
    SHEETS["own"] = ((100, 60), (2, 2), (45, 25), (4, 3), (47, 30))
    tavrel(["labels", "--sheet", "100x60:2x2:45x25:4x3:47x30", "--outline", "-o", pdf] +
           ["4k7"] * 5)
    check_pages(pdf, "own", 2, "own sheet")
    check_cut_lines(Page(pdf, 1), list(enumerate(labels_of("own"))), "own sheet")
    check_nothing_outside(Page(pdf, 1), labels_of("own"), 0, "own sheet")


def test_document(directory):
    """Fonts embedded, text a reader can search; no display wanted whatever the environment
    names, and nothing of Qt's own on the terminal; refusals said, the rest still printed."""
    pdf = os.path.join(directory, "doc.pdf")
    result = tavrel(["labels", "-o", pdf, "4k7", "4k7k", "brown black"],
                    QT_QPA_PLATFORM="xcb", DISPLAY=":97", WAYLAND_DISPLAY="wayland-97")
    check(result.returncode == 1, f"refusals: exit {result.returncode}, not 1")
    errors = result.stderr.decode().splitlines()
    check(len(errors) == 2 and all(e.startswith("tavrel: ") for e in errors),
          f"refusals: {errors}")
    check(page_info(pdf)[0] == 1, "refusals: the one label left is not printed")
    fonts = subprocess.run(["pdffonts", pdf], stdout=subprocess.PIPE,
                           check=True).stdout.decode().splitlines()[2:]
    check(fonts and all(re.search(r"\byes\b", f.split("Identity-H")[-1] if "Identity-H" in f
                                  else f) for f in fonts), f"fonts not embedded: {fonts}")
    check("4.7 kΩ" in text_of(pdf), "no searchable text")
    # Standard output takes the PDF; a line of standard input is an input.
    result = tavrel(["labels", "--sheet", "roll62", "-o", "-", "-"],
                    stdin=b"4k7\nyellow violet red gold\n")
    check(result.stdout.startswith(b"%PDF-") and result.returncode == 0,
          f"-o -: {result.stdout[:8]!r}, exit {result.returncode}")
    with open(os.path.join(directory, "stdout.pdf"), "wb") as f:
        f.write(result.stdout)
    check(page_info(os.path.join(directory, "stdout.pdf"))[0] == 2, "-o -: not 2 pages")


def main():
    global TAVREL
    TAVREL = sys.argv[1]
    with tempfile.TemporaryDirectory() as directory:
        for test in (test_l7157_sheet, test_5160_sheet, test_rolls_and_own_sheet, test_document):
            before = len(failures)
            test(directory)
            print(("FAIL " if len(failures) > before else "ok   ") + test.__name__)
    for failure in failures:
        print(f"FAIL {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
