#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The setup's package lists, which a fresh machine depends on: every package
# is one the archive offers, the README names what the run command installs,
# and every tool the build and the tests call comes from a listed package
# (or from one every Debian system has).
# Usage: setup_lists_test.sh source-folder
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
source_dir=$1
setup=$source_dir/scripts/setup.sh

# package candidate, for every package of every list, in one query.
all=$(for purpose in run package test fonts cross windows roots; do bash "$setup" --list "$purpose"; done | sort -u)
# shellcheck disable=SC2086 # one package a word
offered=$(apt-cache policy $all 2>/dev/null | awk '/^[^ ]/ { sub(/:$/, ""); name = $0 } /^  Candidate:/ { print name, $2 }')
for package in $all; do
    check "the archive offers $package" \
        test -n "$(awk -v p="$package" '$1 == p && $2 != "(none)"' <<<"$offered")"
done

# The README's words for what the run command installs.
readme_run=$(sed -n '/installs only what building and running need/,/)/p' "$source_dir/README.md" |
    tr '\n' ' ' | sed -n 's/.*need: `\([^`]*\)`.*/\1/p' | tr -s ' ' '\n' | sort)
check "the README names the run command's packages" \
    test "$readme_run" = "$(bash "$setup" --list run | sort)"

# tool|purpose: the purpose whose list must provide the tool's package.
tools=(
    "g++|run" "cmake|run" "ninja|run" "pkg-config|run" "fc-match|run"
    "dpkg-shlibdeps|package" "file|package"
    "git|test" "clang++|test" "clang-format|test" "clang-tidy|test" "valgrind|test"
    "Xvfb|test" "xauth|test" "openbox|test" "xprop|test" "xwininfo|test" "xdotool|test"
    "wmctrl|test" "xrdb|test" "xmessage|test" "import|test" "convert|test" "compare|test"
    "weston|test" "Xwayland|test" "tint2|test" "xfwm4|test" "kwin_x11|test" "mutter|test"
    "metacity|test" "fluxbox|test" "icewm|test" "jwm|test" "i3|test" "dbus-daemon|test"
    "orca|test" "rsvg-convert|test" "icotool|test" "desktop-file-validate|test"
    "appstreamcli|test" "man|test" "lintian|test" "reuse|test" "faketime|test"
    "x86_64-w64-mingw32-windres|test" "x86_64-w64-mingw32-objdump|test"
    "x86_64-w64-mingw32-g++-posix|cross" "patch|cross" "makensis|cross" "zip|cross" "unzip|windows"
    "rsvg-convert|cross" "convert|cross"
    "wine|windows" "faketime|windows" "unshare|test" "mcookie|test"
    "debootstrap|roots" "kwin_wayland|test" "gdb|test"
)
# What a purpose's packages bring with them, as apt installs them.
declare -A closure
closure_of()
{
    [ -n "${closure[$1]:-}" ] && return
    # shellcheck disable=SC2046 # one package a word
    closure[$1]=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
        --no-breaks --no-replaces --no-enhances $(bash "$setup" --list "$1") 2>/dev/null |
        grep -v '^ ' | sed 's/:any$//' | sort -u)
}
# Every Debian system has these (util-linux's unshare, say).
essential=$(dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' | awk '$2 == "yes" || $3 == "required" { print $1 }')
# A purpose whose packages are not all installed here is not set up (the
# Windows one, before scripts/windows.sh ran): its tools are not looked at.
set_up()
{
    local package
    for package in $(bash "$setup" --list "$1"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            return 1
    done
}
declare -A installed
for row in "${tools[@]}"; do
    tool=${row%%|*}
    purpose=${row#*|}
    if [ -z "${installed[$purpose]:-}" ]; then
        installed[$purpose]=no
        if set_up "$purpose"; then
            installed[$purpose]=yes
        else
            echo "note: the $purpose packages are not installed here; its tools are not checked"
        fi
    fi
    [ "${installed[$purpose]}" = yes ] || continue
    # Debian's own, not a local stand-in that comes first on the PATH.
    path=$(PATH=/usr/sbin:/usr/bin:/sbin:/bin command -v "$tool") || {
        check "$tool is installed" false
        continue
    }
    package=$(dpkg -S "$(realpath "$path")" 2>/dev/null | head -n 1 | cut -d: -f1)
    [ -n "$package" ] || package=$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1)
    closure_of "$purpose"
    check "$tool ($package) comes from the $purpose list" \
        grep -qx -- "$package" <<<"${closure[$purpose]}"$'\n'"$essential"
done

finish
