#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every JSON key and every code the terminal's sources can write stands in both manual pages:
the keys its JSON writer is given, and the codes its answers return (refusals, verdicts, the
reasons an end cannot be read, a marking's refusals). A code added to the sources and not to
the manuals fails here.

    codes_in_manual.py <source directory>
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else sys.exit(__doc__))
SOURCES = ["cli/answer.cpp", "cli/smd_answer.cpp", "model/smd_marking.cpp"]
MANUALS = ["packaging/tavrel.1", "packaging/tavrel.de.1"]

KEY = re.compile(r'\bkey\("([A-Za-z_]+)"\)')
# A code is a literal in snake case that a function returns or a refusal carries.
CODE_LINE = re.compile(r'\breturn\b|\brefusal\(|\bRefusal\s*\{')
LITERAL = re.compile(r'"([a-z][a-z0-9]*(?:_[a-z0-9]+)*)"')


def emitted():
    keys, codes = set(), set()
    for name in SOURCES:
        text = (ROOT / name).read_text(encoding="utf-8")
        keys |= set(KEY.findall(text))
        for line in text.splitlines():
            if CODE_LINE.search(line):
                codes |= set(LITERAL.findall(line))
    return keys, codes


def main():
    keys, codes = emitted()
    failed = 0
    if len(keys) < 20 or len(codes) < 20:
        print(f"FAIL the sources gave only {len(keys)} keys and {len(codes)} codes: "
              "has the way they are written changed?")
        failed += 1
    for manual in MANUALS:
        # Set in bold, as the manual writes a key or a code: not merely a word of the prose.
        page = "\n".join(line for line in (ROOT / manual).read_text(encoding="utf-8")
                         .replace("\\-", "-").splitlines() if line.startswith(".B"))
        for kind, names in (("key", keys), ("code", codes)):
            for name in sorted(names):
                if not re.search(r"(?<![\w-])" + re.escape(name) + r"(?![\w-])", page):
                    print(f"FAIL {manual} lacks the {kind} {name}")
                    failed += 1
    print(f"{len(keys)} keys and {len(codes)} codes in {len(MANUALS)} manual pages: "
          f"{'all there' if not failed else str(failed) + ' missing'}")
    print(f"{0 if failed else 1} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
