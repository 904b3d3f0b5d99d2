#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The package on a freshly installed system, as a user gets it: apt installs
# it with what it depends on, the program answers --version, its window
# opens, and Close ends it with status 0. Run as root in a fresh root
# (tests/package/fresh_install_test.sh starts it there).
# Usage: installed_test.sh path/to/quistel_*.deb
set -uo pipefail
here=$(dirname "$0")
source "$here/../support/check.sh"
deb=$(realpath "$1")
log=$(mktemp)
export DEBIAN_FRONTEND=noninteractive
echo "on $(. /etc/os-release && echo "$PRETTY_NAME")"
apt-get update -q >"$log" 2>&1
install() { apt-get install -y -q --no-install-recommends "$@" >>"$log" 2>&1; }
if ! check "apt installs it with its dependencies" install "$deb"; then
    tail -n 20 "$log"
    finish
    exit
fi
check "dpkg lists it as installed" \
    grep -q 'install ok installed' <<<"$(dpkg-query -W -f='${Status}' quistel)"
check "it answers its version" \
    test "$(env -u DISPLAY -u WAYLAND_DISPLAY quistel --version)" = "quistel 1.00"

# The display, installed after the package so that none of it stands in
# for a dependency the package forgot.
install xvfb xauth xdotool x11-utils ||
    { tail -n 20 "$log"; exit 1; }
source "$here/../support/display.sh"
start_display || exit 1
if check "its window opens" open_window '^ +Quistel$' quistel; then
    check "the window is shown" grep -q IsViewable <<<"$(xwininfo -id "$window")"
    # A shell on X11 finds a window's desktop entry by its WM_CLASS: the
    # entry whose StartupWMClass is its instance or class, else the one
    # named after either.
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\1 \2/p')
    entry=$(dpkg -L quistel | grep '^/usr/share/applications/.*\.desktop$')
    matches=
    for name in $wm_class; do
        [ "$name" = "$(sed -n 's/^StartupWMClass=//p' "$entry")" ] ||
            [ "$name" = "$(basename "$entry" .desktop)" ] && matches=1
    done
    check "the window's WM_CLASS ($wm_class) finds its desktop entry ($entry)" test -n "$matches"
    # The entry has the focus; Close is the fourth control after it.
    xdotool key --window "$window" Tab Tab Tab Tab space
    check "Close ends it" wait_for "! kill -0 $program_pid 2>/dev/null" 10
    ended_within 10 "the program ends" "$program_pid"
    check "with status 0" test $? -eq 0
else
    cat "$display_work/program.log"
fi
finish
