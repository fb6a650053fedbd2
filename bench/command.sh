#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "tavrel read yellow violet red gold" from start to exit, side by side in one run with a
# minimal C++ program that writes one line (bench/cli/, Google Benchmark with random
# interleaving, so the two take turns), with no display; and the peak RSS of each, taken in
# turns by bench/cli/peak_rss.
#
#   bash bench/command.sh [--build-dir build/dev] [--repetitions 21]
#
# Goals: the command's median within 3 x the minimal program's, and its peak RSS within
# 3 MB of the minimal program's.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/session.sh

bench_options repetitions 21 "$@"
repetitions=$count
bench=$build/bench/command_start_bench
minimal=$build/bench/minimal_program
tavrel=$build/bin/tavrel
read_args=(read yellow violet red gold)
bench_require "$bench" "$minimal" "$build/bench/peak_rss" "$tavrel"

echo "command: $repetitions repetitions; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
unset DISPLAY WAYLAND_DISPLAY
"$bench" "$minimal" "$tavrel" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.2 \
    --benchmark_format=json >"$out" 2>/dev/null
for ((i = 0; i < 5; i++)); do
    echo "rss minimal $("$build/bench/peak_rss" "$minimal")" >>"$out.rss"
    echo "rss tavrel_read $("$build/bench/peak_rss" "$tavrel" "${read_args[@]}")" >>"$out.rss"
done
trap 'rm -f "$out" "$out.rss"' EXIT
python3 - "$out" "$out.rss" <<'PY'
import json, statistics, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
rss = [line.split() for line in open(sys.argv[2])]
def figures(name):
    times = [b["real_time"] for b in runs if b["run_name"].split("/")[0] == name]
    peaks = [int(kb) for _, n, kb in rss if n == name]
    return statistics.median(times), min(times), max(times), max(peaks) / 1024
floor = figures("minimal")
ours = figures("tavrel_read")
for name, (median, low, high, peak) in (("minimal program", floor), ("tavrel read", ours)):
    print(f"{name:16} median {median:7.0f} us (min {low:.0f}, max {high:.0f}), peak RSS {peak:.1f} MB")
ratio, extra = ours[0] / floor[0], ours[3] - floor[3]
print(f"ratio {ratio:.2f} (goal <= 3): {'met' if ratio <= 3 else 'NOT met'}")
print(f"peak RSS {extra:+.1f} MB (goal <= 3 MB more): {'met' if extra <= 3 else 'NOT met'}")
PY
