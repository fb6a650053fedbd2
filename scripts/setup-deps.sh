#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Tavrel needs, in two sets:
#
#   bash scripts/setup-deps.sh          # to build and run it (scripts/run.sh)
#   bash scripts/setup-deps.sh --test   # that, and what the tests, CI and the package check add
#
# Packages already present are skipped, so a ready machine runs this in a second. Run as
# root, or as a user who may use sudo.
set -euo pipefail

test_set=0
case ${1:-} in
"") ;;
--test) test_set=1 ;;
*) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

sudo=""
((EUID == 0)) || sudo="sudo"

# The compiler and build tools, Qt (with its Wayland platform, so it runs natively on
# Debian's Wayland desktops) and the font configuration beneath it, the .chm reader and
# compiler, the icon renderer, and the faces the window draws with.
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland libfontconfig-dev
    libmspack-dev fp-utils librsvg2-bin
    fonts-wine fonts-dejavu-core
)
if ((test_set)); then
    packages+=(
        # unit and widget tests, benchmarks, the format check (of git's tracked files) and
        # the fuzzers
        googletest libgtest-dev libbenchmark-dev libx11-dev
        git clang clang-format
        # the real-window checks (X11, a real window manager, Wayland under weston, a
        # screen reader's view over AT-SPI), the locale table and memcheck
        xvfb xauth x11-utils x11-apps xdotool imagemagick python3 python3-xlib openbox
        weston dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
        locales valgrind
        # the labels as printed: PDFs rendered and read (pdftoppm, pdftotext, pdffonts)
        poppler-utils
        # the package check: cpack's DEB generator (dpkg-shlibdeps, file), lintian and the
        # menu entry and metainfo validators
        dpkg-dev file lintian desktop-file-utils appstream
    )
fi

updated=0
# install_missing <package...>: installs those not installed yet.
install_missing() {
    local p status missing=()
    for p in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        [[ $status == "install ok installed" ]] || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    if ((!updated)); then
        $sudo apt-get update
        updated=1
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"

((test_set)) || exit 0

# The fuzzers' runtime belongs to the clang just installed: Debian names it by its version.
install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"

# Locales the locale tests start Tavrel in: those named in the rows of the locale table
# marked for generating, the C locales aside.
mapfile -t wanted_locales < <(awk '!/^#/ && NF && $6 == "yes" {
    n = split($1, names, "+")
    for (i = 1; i <= n; i++) {
        sub(/^[A-Z_]+=/, "", names[i])
        if (names[i] !~ /^C(\.|$)/) print names[i]
    }
}' "$(dirname "$0")/../tests/support/locales.txt" | sort -u)
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
gen=0
for l in "${wanted_locales[@]}"; do
    norm=$(echo "$l" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
    if ! grep -qx "$norm" <<<"$have"; then
        line="$l UTF-8"
        grep -qx "$line" /etc/locale.gen 2>/dev/null \
            || echo "$line" | $sudo tee -a /etc/locale.gen >/dev/null
        gen=1
    fi
done
if ((gen)); then
    $sudo locale-gen
fi
