#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help pages' pictures of a label, rendered from the program's own output: a 62 mm roll
# label with its cut line, at 150 dpi, in each language. Run after changing how labels look,
# and commit the pictures (help/pages/en/label.png, help/pages/de/etikett.png).
#
#   bash scripts/render-help-pictures.sh [build dir, default build/dev]
set -euo pipefail
cd "$(dirname "$0")/.."
tavrel=${1:-build/dev}/bin/tavrel
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for picture in en_GB.UTF-8:help/pages/en/label de_DE.UTF-8:help/pages/de/etikett; do
    LANG=${picture%%:*} "$tavrel" labels --sheet roll62 --outline -o "$dir/label.pdf" \
        "2k2 1% 50ppm"
    pdftoppm -r 150 -png -singlefile "$dir/label.pdf" "${picture#*:}"
done
