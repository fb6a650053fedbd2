# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts: a session for the run, much like a desktop's. A private
# Xvfb, the display it chose in DISPLAY, stopped when the script ends: no window
# manager, 96 DPI, 24-bit colour.
#
# A desktop session has a D-Bus session bus, and Qt's accessibility bridge asks it at
# start whether a screen reader's bus is there. Without one, libdbus tries to launch a
# bus instead (about 20 ms here), a cost no desktop user pays: so a script that has no
# session bus re-runs itself under a private one (dbus-run-session), unless
# BENCH_NO_SESSION_BUS=1 asks to measure that case.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} && -z ${BENCH_NO_SESSION_BUS:-} && -z ${BENCH_IN_SESSION:-} ]] \
    && command -v dbus-run-session >/dev/null; then
    export BENCH_IN_SESSION=1
    exec dbus-run-session -- bash "$0" "${bench_args[@]}" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
bench_xvfb_dir=$(mktemp -d)
mkfifo "$bench_xvfb_dir/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    3>"$bench_xvfb_dir/displayfd" >"$bench_xvfb_dir/xvfb.log" 2>&1 &
bench_xvfb_pid=$!
trap 'kill $bench_xvfb_pid 2>/dev/null; rm -rf "$bench_xvfb_dir"' EXIT
read -r -t 30 bench_display <"$bench_xvfb_dir/displayfd" || {
    echo "Xvfb did not start" >&2
    exit 1
}
export DISPLAY=:$bench_display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# median of the numbers on stdin
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The machine's state, since every figure here depends on it.
bench_load() {
    echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores," \
        "$([[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] && echo with || echo without) a session bus"
}
