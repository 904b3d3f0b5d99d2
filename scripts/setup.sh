#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Installs the Debian packages the project needs for one purpose, and those
# of the purposes it builds on. Non-interactive; uses sudo when not root; does
# nothing when all are there.
# Usage: scripts/setup.sh [--list] [run|package|test|fonts|cross|windows|roots]
#   (default: test; fonts is only what scripts/make-fonts.sh needs, cross
#   what building for Windows needs, windows what scripts/windows.sh and the
#   Wine tests need besides, roots what scripts/debian-root.sh needs;
#   --list prints the packages and installs nothing)
set -euo pipefail
list=
[ "${1:-}" = --list ] && list=1 && shift
purpose=${1:-test}

# run: build the program and open its window.
run=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # the translations: catalogues made at build time, and Qt's own texts in them
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # the Wayland platform plugin, for Wayland desktops, and what the
    # program reaches its connection through (Qt's platform interface)
    qt6-wayland qt6-base-private-dev libwayland-dev
    # a font for what the window leaves to the system (it carries its own for the rest)
    fontconfig fonts-dejavu-core
    # the X11 window-manager hints are set through xcb
    libxcb1-dev
)
# package: the Debian package (dpkg-shlibdeps computes its dependencies).
package=(dpkg-dev file)
# test: the tests, the static checks, the fuzzer and the benchmarks.
test=(
    git libgtest-dev libgmock-dev libbenchmark-dev faketime
    clang libclang-rt-dev clang-format clang-tidy valgrind
    # the stacks of a process a test finds stuck
    gdb
    # a display for the program tests and screenshots
    xvfb xauth openbox x11-utils x11-xserver-utils xdotool wmctrl imagemagick weston xwayland
    # themes and a taskbar, as users' desktops have them
    qt6-gtk-platformtheme gnome-themes-extra tint2
    # the window managers of the desktops people run (xfwm4 wants a session bus)
    xfwm4 kwin-x11 kwin-style-breeze mutter metacity fluxbox icewm jwm i3-wm dbus
    # GNOME's and KDE's Wayland compositors (mutter is the one above)
    kwin-wayland
    # what a screen reader reads, over AT-SPI, and what Orca says
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher
    # the Persian locale's sources, compiled for Orca on a Persian desktop
    locales
    # icons, desktop integration, the manual page, the package and Windows resources
    librsvg2-bin icoutils desktop-file-utils appstream man-db lintian
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    # every file's copyright and licence, checked
    reuse
)
# cross: cross-building for Windows (Qt from Debian's source package,
# MinGW-w64) and packaging with NSIS; on Debian 13, or in a Debian 13 root.
cross=(
    cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
    # the catalogues, and Qt's own for the exe to carry
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis zip
    # Qt's source is patched before it is built
    patch
    # the installer's pictures, made from the icon
    librsvg2-bin imagemagick
    # the reproducibility check: a second build three days later by the clock
    faketime
)
# windows: what scripts/windows.sh and the Wine tests need on the machine
# itself: a Debian 13 root to build in (elsewhere), and Wine on a display.
windows=(
    debootstrap git faketime
    wine wine64 fonts-wine fontconfig xvfb xauth openbox xdotool x11-utils wmctrl imagemagick icoutils unzip
    # the Persian locale's sources, compiled by the Wine test
    locales
)
# roots: fresh Debian roots for CI's runs on other releases.
roots=(debootstrap git)
# fonts: remaking the carried fonts from Debian's.
fonts=(fonttools fonts-comic-neue fonts-dejavu-core)

case $purpose in
run) packages=("${run[@]}") ;;
package) packages=("${run[@]}" "${package[@]}") ;;
test) packages=("${run[@]}" "${package[@]}" "${test[@]}") ;;
fonts) packages=("${fonts[@]}") ;;
cross) packages=("${cross[@]}") ;;
windows) packages=("${windows[@]}") ;;
roots) packages=("${roots[@]}") ;;
*)
    echo "usage: $0 [run|package|test|fonts|cross|windows|roots]" >&2
    exit 2
    ;;
esac
if [ -n "$list" ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# Qt's source package for the Windows build: deb-src lines mirroring the
# machine's own Debian sources, once; in deb822 form where the machine has
# it (cloud images), else in the one-line form the installer writes.
if [ "$purpose" = cross ] && ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee /etc/apt/sources.list.d/quistel-deb-src.sources >/dev/null
    else
        sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' /etc/apt/sources.list |
            "${sudo[@]}" tee /etc/apt/sources.list.d/quistel-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -q
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
# CI's machines are thrown away after the run: dpkg need not sync each file.
unsafe_io=()
[ -z "${CI:-}" ] || unsafe_io=(-o Dpkg::Options::=--force-unsafe-io)
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${unsafe_io[@]}" "${missing[@]}"
