#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tavrel's Debian package and checks it with lintian (any error or warning fails;
# the package's own overrides say why they hold) and its manual page with man; installs it
# with apt, runs the command in a terminal with no display (--version and one read), starts
# it from its menu entry's command under a private Xvfb, checks the window (size, help
# module not loaded, F1 opens help found beside the window module, Esc closes it), and
# uninstalls it, checking that nothing of it stays behind. What it needs comes from
# setup-deps.sh --test.
#
#   bash scripts/package-check.sh [--build-dir DIR] [--clean-root DIR]
#
# By default the package goes onto this machine (CI runs as root; it must not have
# tavrel installed otherwise). With --clean-root it goes into a fresh minimal Debian 12
# root instead (debootstrap, kept in DIR/base and copied to DIR/run for each run, which
# is removed afterwards), which is what proves that apt resolves every dependency on a
# clean system; that needs the network and root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

build=build/dev
clean_cache=""
while (($#)); do
    case $1 in
    --build-dir) build=$2; shift 2 ;;
    --clean-root) clean_cache=$2; shift 2 ;;
    *) echo "usage: $0 [--build-dir DIR] [--clean-root DIR]" >&2; exit 2 ;;
    esac
done

sudo=""
((EUID == 0)) || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
app_id=org.example.tavrel
work=$(mktemp -d)
deb=""           # the package built
root=""          # where the package is installed: "" for this machine, else a chroot
pkg_path=""      # the package as apt there sees it
private=""       # the private directory the package installs the program into
launcher=""      # the command started from the menu entry, and the program it runs
app_pid=""
window=""        # the program's main window and help window
help_window=""

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_until <seconds> <command...>: runs the command every tenth of a second until it
# succeeds; fails when the time is up first.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Unmounts whatever is mounted inside a directory, deepest first; fails if anything stays.
unmount_under() {
    local dir
    dir=$(realpath -m "$1")
    awk -v d="$dir/" 'index($2 "/", d) == 1 { print $2 }' /proc/mounts | sort -r \
        | while read -r m; do $sudo umount -l "$m"; done
    ! awk -v d="$dir/" 'index($2 "/", d) == 1 { found = 1 } END { exit !found }' /proc/mounts
}

# Removes a root only once nothing of the host is mounted in it any more.
remove_root() {
    [[ -e $1 ]] || return 0
    unmount_under "$1" || fail "cannot unmount everything under $1"
    $sudo rm -rf --one-file-system "$1"
}

cleanup() {
    if [[ -n $app_pid ]]; then
        $sudo kill "$app_pid" 2>/dev/null || true
    fi
    xvfb_stop
    if [[ -n $root ]]; then
        remove_root "$root" || true
    fi
    rm -rf "$work"
}

# Runs a command where the package lives.
in_root() {
    if [[ -n $root ]]; then
        $sudo chroot "$root" "$@"
    else
        $sudo "$@"
    fi
}

build_package() {
    step "build and package ($build)"
    [[ -f $build/CMakeCache.txt ]] || cmake --preset dev -B "$build" >/dev/null
    cmake --build "$build" -j2
    rm -f "$build"/tavrel_*.deb
    (cd "$build" && cpack -G DEB >/dev/null)
    deb=$(realpath "$build"/tavrel_*.deb)
    echo "$deb"
    dpkg-deb -f "$deb" Depends
    dpkg-deb -f "$deb" Recommends | grep -qw bash-completion || fail "bash-completion not recommended"
}

lint_package() {
    step "lintian: no error, no warning"
    # (Without --show-overrides: with it, overridden tags fail the run too.)
    lintian --fail-on error,warning "$deb" || fail "lintian"
}

validate_contents() {
    step "validate the menu entry, the metainfo and the manual page in the package"
    dpkg-deb -x "$deb" "$work/pkg"
    desktop-file-validate "$work/pkg/usr/share/applications/$app_id.desktop"
    appstreamcli validate --no-net "$work/pkg/usr/share/metainfo/$app_id.metainfo.xml"
    local page
    for page in "man1/tavrel.1.gz:tavrel - decode the colour bands" \
        "de/man1/tavrel.1.gz:tavrel - die Farbringe"; do
        MANWIDTH=80 man -l "$work/pkg/usr/share/man/${page%%:*}" >"$work/man.txt"
        grep -q "${page#*:}" "$work/man.txt" || fail "manual page ${page%%:*} shows no name line"
    done
}

# A copy of the minimal Debian 12 root kept in $clean_cache/base (made on first use), with
# the host's /proc, /sys, /dev and X server socket.
prepare_clean_root() {
    step "fresh Debian 12 root in $clean_cache"
    if [[ ! -x $clean_cache/base/usr/bin/apt-get ]]; then
        command -v debootstrap >/dev/null || $sudo apt-get install -y --no-install-recommends debootstrap
        $sudo rm -rf "$clean_cache/base"
        $sudo mkdir -p "$clean_cache"
        $sudo debootstrap --variant=minbase bookworm "$clean_cache/base" http://deb.debian.org/debian
    fi
    root=$clean_cache/run
    remove_root "$root"
    $sudo mkdir -p "$root"
    $sudo cp -a "$clean_cache/base/." "$root"
    local fs
    for fs in proc sys dev; do
        $sudo mount --bind "/$fs" "$root/$fs"
    done
    # The X server's socket, for the program inside the root.
    $sudo mkdir -p "$root/tmp/.X11-unix"
    $sudo mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    $sudo cp /etc/resolv.conf "$root/etc/resolv.conf"
    $sudo cp "$deb" "$root/tmp/"
    in_root apt-get update -qq
    pkg_path=/tmp/$(basename "$deb")
}

# This machine, which must not have tavrel installed otherwise.
prepare_host() {
    if dpkg-query -W -f='${Status}' tavrel 2>/dev/null | grep -q 'ok installed'; then
        fail "tavrel is already installed here; remove it first"
    fi
    pkg_path=$deb
}

install_package() {
    step "install with apt"
    in_root apt-get install -y "$pkg_path" >"$work/apt-install.log" 2>&1 \
        || { cat "$work/apt-install.log"; fail "apt-get install"; }
    tail -n 3 "$work/apt-install.log"
    in_root dpkg -L tavrel >"$work/files"
    in_root test -x /usr/bin/tavrel || fail "no command in /usr/bin"
    in_root test -f /usr/share/bash-completion/completions/tavrel || fail "no bash completion"
    # The private directory: wherever the package put the viewer module (<libdir>/tavrel).
    private=$(dirname "$(grep '/tavrel-helpviewer\.so$' "$work/files")")
    echo "private directory $private"
    local f
    for f in tavrel-window.so tavrel-helpviewer.so tavrel-labels.so tavrel_e.chm tavrel_g.chm; do
        in_root test -f "$private/$f" || fail "$private/$f missing"
    done
}

# The command as a terminal runs it: no display, and an answer rather than the window.
run_command() {
    step "the command in a terminal, with no display"
    local terminal=(env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8)
    [[ -z $root ]] || terminal=(chroot "$root" "${terminal[@]}")
    local version answer
    version=$($sudo "${terminal[@]}" tavrel --version) || fail "tavrel --version failed"
    echo "$version"
    # The first line names the version; the copyright and the licence follow.
    [[ ${version%%$'\n'*} == "tavrel $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ]] \
        || fail "tavrel --version says $version"
    answer=$($sudo "${terminal[@]}" tavrel read yellow violet red gold) || fail "tavrel read failed"
    echo "$answer"
    [[ $(sed -n 2p <<<"$answer") == "4.7 kΩ ±5 %" ]] || fail "tavrel read gave another answer"
    # The label module, found in the private directory and drawing with no display.
    local size
    size=$($sudo "${terminal[@]}" tavrel labels --sheet roll62 -o - 4k7 | wc -c) ||
        fail "tavrel labels failed"
    echo "tavrel labels: a PDF of $size bytes"
    ((size > 1000)) || fail "tavrel labels wrote no PDF"
}

# The main window once it shows; fails when the program ends before.
main_window_shown() {
    window=$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && return 0
    kill -0 "$launcher" 2>/dev/null || { cat "$work/app.log"; fail "Tavrel ended at start"; }
    return 1
}

# The program's visible windows other than the main one.
other_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" || true
}

help_window_shown() {
    help_window=$(other_windows | head -n 1)
    [[ -n $help_window ]]
}

help_window_gone() {
    local shown
    shown=$(other_windows)
    ! grep -qx "$help_window" <<<"$shown"
}

start_program() {
    step "start it from the menu entry under Xvfb"
    # The Exec line without field codes (Tavrel takes no arguments).
    local exec_line
    exec_line=$(sed -n 's/^Exec=//p' "${root:-}/usr/share/applications/$app_id.desktop" \
        | head -n 1 | sed 's/ *%[fFuUdDnNickvm]//g')
    [[ -n $exec_line ]] || fail "no Exec line"
    xvfb_start "$work/xvfb.log" || fail "Xvfb did not start"
    local launch=(env -i DISPLAY="$DISPLAY" HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8
        sh -c "exec $exec_line")
    [[ -z $root ]] || launch=(chroot "$root" "${launch[@]}")
    $sudo "${launch[@]}" >"$work/app.log" 2>&1 &
    launcher=$!

    wait_until 30 main_window_shown || { cat "$work/app.log"; fail "no window titled Tavrel"; }
    app_pid=$(xdotool getwindowpid "$window")
    local size exe
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    exe=$($sudo readlink "/proc/$app_pid/exe")
    echo "window $window, $size, process $app_pid running $exe"
    [[ $size == 334x253 ]] || fail "window is $size, not 334x253"
    [[ $exe == */usr/bin/tavrel ]] || fail "the window runs in $exe, not the command"
    $sudo grep -q "$private/tavrel-window.so" "/proc/$app_pid/maps" || fail "window module not loaded"
    ! $sudo grep -q tavrel-helpviewer "/proc/$app_pid/maps" || fail "help module loaded at start"
}

check_help() {
    step "F1 opens help beside the window module, Esc closes it"
    xdotool windowfocus --sync "$window"
    xdotool key F1
    wait_until 30 help_window_shown || { cat "$work/app.log"; fail "F1 opened no help window"; }
    echo "help window $help_window: $(xdotool getwindowname "$help_window")"
    $sudo grep -q "$private/tavrel-helpviewer.so" "/proc/$app_pid/maps" || fail "help module not loaded"
    xdotool windowfocus --sync "$help_window"
    xdotool key Escape
    wait_until 10 help_window_gone || fail "Esc left the help window open"
}

stop_program() {
    $sudo kill "$app_pid"
    wait "$launcher" 2>/dev/null || true
    app_pid=""
    xvfb_stop
}

purge_package() {
    step "uninstall"
    in_root apt-get purge -y tavrel >"$work/apt-purge.log" 2>&1 \
        || { cat "$work/apt-purge.log"; fail "apt-get purge"; }
    if in_root dpkg-query -W -f='${Status}' tavrel 2>/dev/null | grep -q 'ok installed'; then
        fail "still installed"
    fi
    local f left=0
    while read -r f; do
        # Directories other packages share stay; files and our own directories must go.
        [[ $f == "$private" || $f == /usr/share/doc/tavrel || ! -d ${root:-}$f ]] || continue
        if [[ -e ${root:-}$f || -L ${root:-}$f ]]; then
            echo "left behind: $f"
            left=1
        fi
    done <"$work/files"
    ((left == 0)) || fail "files left after purge"
}

trap cleanup EXIT
bash scripts/setup-deps.sh --test
build_package
lint_package
validate_contents
if [[ -n $clean_cache ]]; then
    prepare_clean_root
else
    prepare_host
fi
install_package
run_command
start_program
check_help
stop_program
purge_package
step "package check passed${root:+ (clean Debian 12 root)}"
