#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Click to labels: one swatch click through Ergebnis to the updated labels, in process
# on Qt's offscreen platform (bench/ui/click_bench.cpp, Google Benchmark), and the same
# click with the repaint of what it changed.
#
#   bash bench/click.sh [--build-dir build/dev]
#
# Goal: the click to labels <= 1 ms (median of 10 repetitions, wall time).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/session.sh

bench_options "" "" "$@"
bin=$build/bench/click_bench
bench_require "$bin"

echo "click: load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
result=$(QT_QPA_PLATFORM=offscreen "$bin" --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true --benchmark_time_unit=us 2>/dev/null)
echo "$result" | grep -E '_(median|cv) '
echo "$result" | awk '
    $1 == "BM_SwatchClick_median" { click = $2 }
    $1 == "BM_SwatchClickAndPaint_median" { paint = $2 }
    END {
        printf "click to labels %.1f us, with repaint %.1f us\n", click, paint
        printf "ratio to the 1 ms goal %.3f: %s\n", click / 1000, click <= 1000 ? "met" : "NOT met"
    }'
