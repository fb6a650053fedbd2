#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# First help request: a click on the help button to the help window's first painted
# frame, with loading the viewer module and opening the help file, in a fresh process
# each time (the module loads once per run) under a private Xvfb.
#
#   bash bench/first-help.sh [--build-dir build/dev] [--runs 10]
#
# bench/help/first_help.cpp starts as the program does and times the click in process;
# it runs from a copy of the runtime directory (module and help files beside it), so
# the help files come from the page cache after the first run, as on a desktop.
# Goal: median <= 100 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/session.sh

bench_options runs 10 "$@"
runs=$count
bench_require "$build/bench/first_help" "$build/bin/tavrel-helpviewer.so" "$build/bin/tavrel_e.chm"

bench_session
dir=$bench_dir
cp "$build/bench/first_help" "$build/bin/tavrel-helpviewer.so" "$build"/bin/*.chm "$dir/"

echo "first help: $runs runs on display $DISPLAY; $(bench_load)"
for ((i = 0; i < runs; i++)); do
    LANG=C.UTF-8 LC_ALL=C.UTF-8 "$dir/first_help" 2>/dev/null
done | tee "$dir/out"
total=$(sed -n 's/.*first_help_ms=\([0-9.]*\).*/\1/p' "$dir/out" | median)
handler=$(sed -n 's/.*handler_ms=\([0-9.]*\).*/\1/p' "$dir/out" | median)
[[ -n $total ]] || { echo "no run showed help" >&2; exit 1; }
awk -v t="$total" -v h="$handler" 'BEGIN {
    printf "first help median %.1f ms (click handler %.1f ms of it)\n", t, h
    printf "ratio to the 100 ms goal %.2f: %s\n", t / 100, t <= 100 ? "met" : "NOT met"
}'
echo "after: $(bench_load)"
