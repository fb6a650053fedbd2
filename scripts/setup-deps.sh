#!/usr/bin/env bash
# Installs every Debian 12 package Tavrel needs to build, run and test.
# Packages already present are skipped, so a ready machine runs this in a second.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libmspack-dev fp-utils
    googletest libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    fonts-wine fonts-dejavu-core
    xvfb xauth x11-utils x11-apps xdotool imagemagick python3 python3-xlib
    locales valgrind
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    desktop-file-utils appstream dpkg-dev librsvg2-bin libx11-dev
    weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
    sudo=""
    ((EUID == 0)) || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Locales the locale tests start Tavrel in.
wanted_locales=(en_US.UTF-8 de_DE.UTF-8 de_CH.UTF-8 de_AT.UTF-8 fr_FR.UTF-8 hi_IN.UTF-8)
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
gen=0
for l in "${wanted_locales[@]}"; do
    norm=$(echo "$l" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
    if ! grep -qx "$norm" <<<"$have"; then
        line="$l UTF-8"
        grep -qx "$line" /etc/locale.gen 2>/dev/null \
            || echo "$line" | ${sudo:-} tee -a /etc/locale.gen >/dev/null
        gen=1
    fi
done
if ((gen)); then
    ${sudo:-} locale-gen
fi
