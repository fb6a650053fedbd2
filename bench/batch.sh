#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 100,000 mixed lines through "tavrel read -" and "tavrel check -", text and JSON, each line
# answered and written as a script reads it (bench/cli/batch_bench.cpp), with no display.
#
#   bash bench/batch.sh [--build-dir build/dev] [--repetitions 3]
#
# Goal: >= 100,000 lines a second in each of the four.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/session.sh

bench_options repetitions 3 "$@"
bench=$build/bench/batch_bench
tavrel=$build/bin/tavrel
bench_require "$bench" "$tavrel"
bench_load
unset DISPLAY WAYLAND_DISPLAY
export LANG=en_US.UTF-8
"$bench" "$tavrel" --benchmark_repetitions="$count" --benchmark_report_aggregates_only=true
