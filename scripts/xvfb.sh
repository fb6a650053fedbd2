#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server for the real-window checks, the benchmarks and the package check:
# Xvfb on a free display that the server picks itself, 24-bit colour, 96 DPI, no TCP.
# It is ready when it names its display, which it does once it takes connections.
#
# Sourced by shell scripts (bench/session.sh, scripts/package-check.sh):
#   xvfb_start LOG [WIDTHxHEIGHT]   starts it (default 1024x768), its output in LOG;
#                                   exports DISPLAY; fails when it does not start
#   xvfb_stop                       stops it and waits until it has ended
# Run as a command (tests/e2e/xsession.py):
#   bash scripts/xvfb.sh LOG [WIDTHxHEIGHT]
#                                   prints the display (":N") once it is ready and keeps
#                                   it until terminated (SIGTERM or SIGINT)

xvfb_pid=""

xvfb_start() {
    local log=$1 size=${2:-1024x768} fifo_dir number=""
    fifo_dir=$(mktemp -d)
    mkfifo "$fifo_dir/displayfd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$fifo_dir/displayfd" </dev/null >"$log" 2>&1 &
    xvfb_pid=$!
    read -r -t 60 number <"$fifo_dir/displayfd" || true
    rm -rf "$fifo_dir"
    if [[ -z $number ]]; then
        echo "Xvfb did not start: $(tail -c 2000 "$log")" >&2
        xvfb_stop
        return 1
    fi
    export DISPLAY=:$number
}

xvfb_stop() {
    [[ -n $xvfb_pid ]] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    (($# == 1 || $# == 2)) || { echo "usage: $0 LOG [WIDTHxHEIGHT]" >&2; exit 2; }
    trap 'xvfb_stop; exit 0' TERM INT
    xvfb_start "$@" || exit 1
    echo "$DISPLAY"
    wait "$xvfb_pid"
fi
