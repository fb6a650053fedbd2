#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the help viewer's .chm reading, of the typed-value reader and
# of the command line (fuzz preset, clang) and runs each for a bounded time over its seeds: the
# built help files, every damaged fixture, the tiny contents and index files and the help's own
# index files, a few typed values and a few command lines. The corpus grows in the build directory between runs.
#
#   bash scripts/fuzz.sh [seconds]     default 60 for the .chm target, half for the contents,
#                                      as much for the index, a sixth (at least 5) for typed
#                                      values and as much for command lines
#
# FUZZ_BUILD_DIR chooses another build directory (default build/fuzz). A crash or hang
# stops the run and leaves its input in <build>/findings/: add a help file to
# tests/helpviewer/fixtures/damaged/, where the tests replay every input ever found, and a
# typed value as a row of tests/model/value_entry_test.cpp, a command line as a row of
# tests/cli/command_line_test.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-build/fuzz}

cmake --preset fuzz -B "$build" >/dev/null
mkdir -p "$build"
if ! cmake --build "$build" -j2 --target chm_fuzzer sitemap_fuzzer index_fuzzer value_entry_fuzzer command_line_fuzzer tavrel_help \
    >"$build/build.log" 2>&1; then
    tail -n 60 "$build/build.log"
    exit 1
fi

corpus=$build/corpus
findings=$build/findings
mkdir -p "$corpus/chm" "$corpus/sitemap" "$corpus/index" "$corpus/value" "$corpus/command" "$findings"
cp "$build"/bin/*.chm tests/helpviewer/fixtures/damaged/*.chm "$corpus/chm/"
cp tests/helpviewer/fixtures/tiny/*.hhc "$corpus/sitemap/"
cp tests/helpviewer/fixtures/tiny/*.hhk "$corpus/index/"
cp help/pages/en/tavrel.hhk "$corpus/index/en.hhk"
cp help/pages/de/tavrel.hhk "$corpus/index/de.hhk"
seed=0
for value in 470 4.7k '4,7k' 1M '2.2 MΩ' 0.22 4k7 4R7 R22 47R 2M2 1G0 0R '1,000' 999G \
    4K7J '10k ±5 %' 1M0M '220R 1% 50ppm' 2.2MEG 47E '4 700' 01C 68x 1002 4R70 102_ 97A; do
    printf '%s' "$value" >"$corpus/value/seed$((seed++))"
done
# Arguments separated by NUL bytes; lines for standard input.
for line in 'read\x00brown\x00black\x00red\x00gold' '--json\x00bands\x00--bands\x005\x004k7' \
    'check\x004,63k' 'read\x00-\nBN BK RD\nGR\xc3\x9cN violett rot SR' 'bands\x00-\n2.2 M\n4x7'; do
    printf -- "$line" >"$corpus/command/seed$((seed++))"
done

# fuzz <target> <seconds> <dict> <corpus>: one bounded run; prints executions and time.
fuzz() {
    local target=$1 time=$2 dict=$3 dir=$4 log
    log=$build/$target.log
    echo "== fuzz: $target for ${time}s"
    if ! "$build/bin/$target" -max_total_time="$time" -timeout=10 -max_len=65536 \
        -rss_limit_mb=2048 -dict="$dict" -artifact_prefix="$findings/" \
        -print_final_stats=1 "$dir" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$target found a crash or hang; its input is in $findings/" \
            "- keep it beside its target's tests" >&2
        return 1
    fi
    local runs secs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
    echo "$target: ${runs:-?} executions in ${secs:-?} s, no crash, no hang" \
        "(corpus $(find "$dir" -type f | wc -l) inputs)"
}

fuzz chm_fuzzer "$seconds" help/viewer/fuzz/chm.dict "$corpus/chm"
fuzz sitemap_fuzzer "$(( (seconds + 1) / 2 ))" help/viewer/fuzz/sitemap.dict "$corpus/sitemap"
fuzz index_fuzzer "$(( (seconds + 1) / 2 ))" help/viewer/fuzz/sitemap.dict "$corpus/index"
value_seconds=$(( seconds / 6 > 5 ? seconds / 6 : 5 ))
fuzz value_entry_fuzzer "$value_seconds" model/fuzz/value_entry.dict "$corpus/value"
fuzz command_line_fuzzer "$value_seconds" cli/fuzz/command_line.dict "$corpus/command"
