#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Non-interactive; uses sudo when not run as root. Does nothing when all are there.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build pkg-config git
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format clang-tidy valgrind
    # Qt 6 Widgets
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland
    # a display for the program tests and screenshots
    xvfb xauth openbox x11-utils xdotool wmctrl imagemagick weston
    # fonts the window draws with: a Comic-style italic, a bold sans with Arabic
    fontconfig fonts-comic-neue fonts-dejavu-core
    # icons, desktop integration and the Windows resource check
    librsvg2-bin icoutils desktop-file-utils appstream file
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
)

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
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
