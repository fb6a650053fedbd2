# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts: a session for the run, much like a desktop's. A private
# Xvfb (scripts/xvfb.sh), the display it chose in DISPLAY, stopped when the script ends:
# no window manager, 96 DPI, 24-bit colour.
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
# bench_dir: the run's scratch directory, removed with the server when the script ends.
bench_dir=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
trap 'xvfb_stop; rm -rf "$bench_dir"' EXIT
xvfb_start "$bench_dir/xvfb.log" 1280x1024 || exit 1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# median of the numbers on stdin
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The machine's state, since every figure here depends on it.
bench_load() {
    echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores," \
        "$([[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] && echo with || echo without) a session bus"
}
