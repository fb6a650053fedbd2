#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing for testing, checks the format, builds Tavrel and runs the
# whole test suite:
#  - model: the model library, its tests and benchmarks without Qt (TAVREL_GUI=OFF), so
#    nothing of it comes to need the window;
#  - dev: unit and widget tests, the fixed-seed monkey, the locale table and the
#    real-window checks under Xvfb (ctest labels: monkey, locale, e2e);
#  - fuzz: a bounded run of the fuzzers of the .chm reader and of typed values
#    (TAVREL_FUZZ_SECONDS, default 60);
#  - asan: everything of dev again under AddressSanitizer and UBSan, help opened and
#    closed in the real window included.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh --test
bash scripts/check-format.sh

jobs=$(nproc)
run_preset() {
    local preset=$1
    echo "== $preset: build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset: test"
    ctest --preset "$preset" -j "$jobs"
}

run_preset model
run_preset dev
bash scripts/fuzz.sh "${TAVREL_FUZZ_SECONDS:-60}"
run_preset asan
