#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the monkey with random seeds until the time is up, 100,000 events a run, and stops
# at the first failure with the command that replays it. A failure found this way is kept
# as a fixed-seed row in tests/monkey/monkey_test.cpp (RegressionSeeds).
#
#   bash scripts/monkey-long.sh [minutes] [build dir]    default 10 minutes, build/dev
#
# TAVREL_MONKEY_EVENTS changes the events per run.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
build=${2:-build/dev}
events=${TAVREL_MONKEY_EVENTS:-100000}

[[ -f $build/CMakeCache.txt ]] || cmake --preset dev -B "$build" >/dev/null
cmake --build "$build" -j2 --target monkey_test >/dev/null

end=$((SECONDS + minutes * 60))
runs=0
while ((SECONDS < end)); do
    seed=$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')
    if ! QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TAVREL_MONKEY_SEED=$seed \
        TAVREL_MONKEY_EVENTS=$events "$build/tests/monkey_test" >"$build/monkey-long.log" 2>&1; then
        cat "$build/monkey-long.log"
        echo "monkey failed with seed $seed after $runs clean runs; replay:" >&2
        echo "  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TAVREL_MONKEY_SEED=$seed" \
            "TAVREL_MONKEY_EVENTS=$events $build/tests/monkey_test" >&2
        exit 1
    fi
    runs=$((runs + 1))
    echo "seed $seed: $events events survived"
done
echo "$runs runs, $((runs * events)) events survived"
