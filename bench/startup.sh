#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start to first painted frame of tavrel, side by side in the same run with a bare X11
# window (xmessage) as the floor, under a private Xvfb; peak RSS of the same runs; and
# whether the help module is mapped at start (it must not be). A bare Qt window with
# one line of text (bench/startup/qt_floor.cpp) runs alongside, to tell Qt's own share.
#
#   bash bench/startup.sh [--build-dir build/dev] [--runs 15]
#
# How the first frame is seen from outside: bench/first_frame forks the program and
# watches the X server for its top-level window to be mapped, then polls single pixels
# of that window (XGetImage, every half millisecond) until they show what only a
# painted window shows: for tavrel the window background, the resistor body and the red
# swatch of row 1 (Qt paints and flushes the whole window at once); for qt_floor its
# background and body; for xmessage its text colour. The time is from fork to that
# moment. Memory is read 300 ms after the frame, when start-up is over: peak RSS
# (VmHWM), and to tell what is the program's own, anonymous RSS and PSS. The programs
# take turns run by run, so whatever else the machine does weighs on all alike.
#
# Goals, against the bare Qt window (qt_floor), so they measure what tavrel adds to Qt:
# tavrel's median first frame <= 1.15 x qt_floor's, and its median peak RSS at most 2 MB
# above qt_floor's. The ratio to xmessage is shown for scale; Qt alone is far above it.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/session.sh

bench_options runs 15 "$@"
runs=$count
probe=$build/bench/first_frame
tavrel=$build/bin/tavrel
qt_floor=$build/bench/qt_floor
bench_require "$probe" "$tavrel" "$qt_floor"
command -v xmessage >/dev/null || { echo "xmessage missing (x11-utils)" >&2; exit 1; }

bench_session
out=$bench_dir/runs

run() { # name, probe arguments...
    local name=$1
    shift
    local line
    line=$("$probe" --settle 300 "$@" 2>/dev/null) || { echo "$name: no frame" >&2; return 1; }
    echo "$name $line" >>"$out"
}

echo "startup: $runs runs each on display $DISPLAY; $(bench_load)"
for ((i = 0; i < runs; i++)); do
    run xmessage --colour 000080 -- xmessage -bg '#c6c5bb' -fg '#000080' -center Tavrel
    run tavrel --colour c6c5bb@2,2 --colour d9dbc8@100,50 --colour ff0000@175,62 -- "$tavrel"
    run qt_floor --colour c6c5bb@2,2 --colour d9dbc8@100,50 -- "$qt_floor"
done

field() { # program, key
    awk -v p="$1" -v k="$2" '$1 == p { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == k) print kv[2] } }' "$out"
}
summary() {
    local p=$1
    printf '%-9s first frame median %6.1f ms (min %.1f, max %.1f), window mapped %.1f ms\n' \
        "$p" "$(field "$p" frame_ms | median)" "$(field "$p" frame_ms | sort -g | head -n 1)" \
        "$(field "$p" frame_ms | sort -g | tail -n 1)" "$(field "$p" map_ms | median)"
    printf '%-9s peak RSS %.1f MB; anonymous %.1f MB, PSS %.1f MB\n' "" \
        "$(field "$p" hwm_kb | median | awk '{ print $1 / 1024 }')" \
        "$(field "$p" anon_kb | median | awk '{ print $1 / 1024 }')" \
        "$(field "$p" pss_kb | median | awk '{ print $1 / 1024 }')"
}
summary xmessage
summary qt_floor
summary tavrel
floor=$(field xmessage frame_ms | median)
qt=$(field qt_floor frame_ms | median)
ours=$(field tavrel frame_ms | median)
rss=$(field tavrel hwm_kb | median)
qt_rss=$(field qt_floor hwm_kb | median)
help_loaded=$(field tavrel help_module | awk '{ s += $1 } END { print s + 0 }')
awk -v o="$ours" -v f="$floor" -v q="$qt" -v r="$rss" -v qr="$qt_rss" -v h="$help_loaded" \
    -v n="$runs" 'BEGIN {
    printf "ratio tavrel/qt_floor %.2f (goal <= 1.15): %s\n", o / q, o / q <= 1.15 ? "met" : "NOT met"
    d = (r - qr) / 1024
    printf "peak RSS tavrel %.1f MB, qt_floor %.1f MB: %+.1f MB (goal <= +2 MB): %s\n", r / 1024,
        qr / 1024, d, d <= 2 ? "met" : "NOT met"
    printf "ratio tavrel/xmessage %.2f (for scale)\n", o / f
    printf "help module mapped at start in %d of %d runs (goal 0): %s\n", h, n, h == 0 ? "met" : "NOT met"
}'
echo "after: $(bench_load)"
