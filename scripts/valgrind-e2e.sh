#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One end-to-end run of the real program under valgrind's memcheck: the window check
# (start, every mode, swatches, the window menu, close) and the help check (contents, a
# topic, F1, close with help open), each under Xvfb. Prints memcheck's error count for
# each; exits non-zero when a check fails or memcheck reports an error. CTest runs it in
# the dev build (label valgrind) with TAVREL_VALGRIND_NO_BUILD=1, the build being done.
#
#   bash scripts/valgrind-e2e.sh [build dir]    default build/dev
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/dev}")
if [[ -z ${TAVREL_VALGRIND_NO_BUILD:-} ]]; then
    [[ -f $build/CMakeCache.txt ]] || cmake --preset dev -B "$build" >/dev/null
    cmake --build "$build" -j2 --target tavrel tavrel_window tavrel_helpviewer tavrel_help >/dev/null
fi

out=$build/valgrind-e2e
rm -rf "$out"
mkdir -p "$out"
# Leaks are LeakSanitizer's business in the asan build; here the errors memcheck alone sees:
# reads of uninitialised memory, invalid reads and writes, bad frees.
# Children forked to start a session bus are libdbus's, not ours: silent after the fork.
# The window runs in the command's process; children other than system programs are
# followed all the same.
export TAVREL_E2E_WRAPPER="valgrind --tool=memcheck --leak-check=no --track-origins=yes \
 --num-callers=30 --child-silent-after-fork=yes --suppressions=$PWD/tests/valgrind.supp \
 --trace-children=yes --trace-children-skip=/usr/*,/bin/* \
 --log-file=$out/memcheck.%p.log"
export TAVREL_E2E_TIMEOUT=180
export PYTHONDONTWRITEBYTECODE=1

status=0
for check in "check_window.py" "check_help.py contents_and_topic"; do
    read -r script case <<<"$check"
    echo "== $check under memcheck"
    # shellcheck disable=SC2086
    TAVREL_E2E_OUT=$out/${script%.py} /usr/bin/python3 "tests/e2e/$script" "$build/bin" \
        $case || status=1
done

total=0
for log in "$out"/memcheck.*.log; do
    summary=$(grep 'ERROR SUMMARY' "$log" | tail -n 1 || true)
    n=$(sed -n 's/.*ERROR SUMMARY: \([0-9]*\) errors.*/\1/p' <<<"$summary")
    echo "$(basename "$log"): ${summary#*== }"
    [[ -n $n ]] || status=1
    total=$((total + ${n:-0}))
done
echo "memcheck: $total errors in total (logs in $out)"
((total == 0)) || status=1
exit $status
