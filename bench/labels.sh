#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "tavrel labels" from start to exit for 1,000 labels (values and colours of every band
# count, one a line of standard input) on L7157 sheets with cut lines, the PDF written to a
# file; no display. Prints the median wall time of the runs and the document's size.
#
#   bash bench/labels.sh [--build-dir build/dev] [--repetitions 11]
#
# Goal: under a second for the 1,000.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/session.sh

bench_options repetitions 11 "$@"
tavrel=$build/bin/tavrel
bench_require "$tavrel" "$build/bin/tavrel-labels.so"
bench_load
unset DISPLAY WAYLAND_DISPLAY
export LANG=en_GB.UTF-8
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
inputs=(4k7 "10k 1%" "yellow violet red gold" "2k2 50ppm" 4K7J "brown black black red brown"
        R47 "1M 5%" "red red black brown brown red" 330)
for ((i = 0; i < 1000; i++)); do
    echo "${inputs[i % ${#inputs[@]}]}"
done >"$dir/inputs"
for ((i = 0; i < count; i++)); do
    start=$(date +%s%N)
    "$tavrel" labels --outline --sheet L7157 -o "$dir/labels.pdf" - <"$dir/inputs"
    echo $((($(date +%s%N) - start) / 1000))
done >"$dir/times"
echo "labels: 1000 labels, $(pdfinfo "$dir/labels.pdf" | awk '/^Pages/ { print $2 }') pages, $(stat -c %s "$dir/labels.pdf") bytes"
echo "median $(median <"$dir/times" | awk '{ printf "%.0f", $1 / 1000 }') ms over $count runs (goal: < 1000 ms)"
