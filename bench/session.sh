# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts, from the repository's root: what they share.
#
#   bench_options NAME DEFAULT "$@"  reads [--build-dir DIR] [--NAME N] into build (build/dev
#                                    unless given) and count (DEFAULT unless given); with NAME
#                                    empty, only --build-dir
#   bench_require FILE...            stops with a hint to build when a file is missing
#   bench_session                    starts a session for the run (below)
#   median                           the median of the numbers on standard input
#   bench_load                       the machine's state, since every figure depends on it

bench_options() {
    local name=$1 usage="usage: $0 [--build-dir DIR]"
    count=$2
    shift 2
    bench_args=("$@")
    [[ -n $name ]] && usage+=" [--$name N]"
    build=build/dev
    while (($#)); do
        case $1 in
        --build-dir) build=$2; shift 2 ;;
        *)
            [[ -n $name && $1 == "--$name" ]] || { echo "$usage" >&2; exit 2; }
            count=$2
            shift 2
            ;;
        esac
    done
}

bench_require() {
    local f
    for f in "$@"; do
        [[ -e $f ]] || { echo "missing $f: build first (cmake --build $build)" >&2; exit 1; }
    done
}

# A session much like a desktop's: a private Xvfb (scripts/xvfb.sh), the display it chose in
# DISPLAY, stopped when the script ends; no window manager, 96 DPI, 24-bit colour.
#
# A desktop session has a D-Bus session bus, and Qt's accessibility bridge asks it at start
# whether a screen reader's bus is there. Without one, libdbus tries to launch a bus instead
# (about 20 ms here), a cost no desktop user pays: so a script that has no session bus re-runs
# itself under a private one (dbus-run-session), unless BENCH_NO_SESSION_BUS=1 asks to measure
# that case. bench_dir is the run's scratch directory, removed with the server at the end.
bench_session() {
    if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} && -z ${BENCH_NO_SESSION_BUS:-} &&
        -z ${BENCH_IN_SESSION:-} ]] && command -v dbus-run-session >/dev/null; then
        export BENCH_IN_SESSION=1
        exec dbus-run-session -- bash "$0" "${bench_args[@]}" \
            2> >(grep -v 'Failed to set fd limit' >&2)
    fi
    bench_dir=$(mktemp -d)
    source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
    trap 'xvfb_stop; rm -rf "$bench_dir"' EXIT
    xvfb_start "$bench_dir/xvfb.log" 1280x1024 || exit 1
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

bench_load() {
    echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores," \
        "$([[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] && echo with || echo without) a session bus"
}
