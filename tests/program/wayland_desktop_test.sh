#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program on Wayland desktops, under weston:
# - where XWayland also runs and the user chose no platform, the window opens
#   through X11 (where it can be centred and kept off the taskbar), and is
#   not moved once weston's window manager has mapped it (weston 14 crashes
#   then); a platform the user names is kept;
# - natively, the title bar the toolkit draws offers minimise and maximise:
#   pressing either, on the window or on a message box, leaves the program
#   running with the window shown again at its size.
# Usage: wayland_desktop_test.sh path/to/quistel
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
source "$(dirname "$0")/../support/display.sh"
program=$1
work=$display_work

# --- XWayland: weston starts an X server for X11 clients and names it in its log.
# weston 14 crashes where the X sockets' folder does not exist yet, as on a
# fresh system before any X server ran: it is made as an X server makes it.
[ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
# Its window manager's requests and events in its log too.
start_weston xw-test --backend=headless-backend.so --xwayland --logger-scopes=log,xwm-wm-x11 ||
    exit 1
weston=$compositor_pid
wait_for "grep -q 'xserver listening on display' '$work/weston-xw-test.log'"
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston-xw-test.log")
note_x_displays
check "weston runs XWayland" test -n "$xwayland"
on_x() { DISPLAY=$xwayland program_window 'Quistel$' >/dev/null; }

DISPLAY=$xwayland WAYLAND_DISPLAY=xw-test XDG_SESSION_TYPE=wayland "$program" \
    >"$work/xwayland.log" 2>&1 &
pid=$!
program_pid=$pid
check "on a Wayland desktop with XWayland the window opens through X11" wait_for on_x 30
window=$(DISPLAY=$xwayland program_window 'Quistel$')
# Time to settle its place: a window manager that frames it sees it moved
# within a second.
sleep 2
close_window

DISPLAY=$xwayland WAYLAND_DISPLAY=xw-test XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland \
    "$program" >"$work/chosen.log" 2>&1 &
pid=$!
program_pid=$pid
sleep 3
check "a platform the user chose is kept (running, not on X11)" \
    eval "kill -0 $pid 2>/dev/null && ! on_x"
close_window
# Asked to move a window it has mapped as a utility window, weston 14's
# desktop shell reads the place of a shell surface it never made.
moved_once_mapped=$(sed -n "/XCB_MAP_REQUEST (window ${window:-none},/,\$ {
    /XCB_CONFIGURE_REQUEST (window ${window:-none})/p }" "$work/weston-xw-test.log")
check "weston's window manager mapped it (its log says so)" \
    grep -q "XCB_MAP_REQUEST (window ${window:-none}," "$work/weston-xw-test.log"
check "the window was not moved once mapped (${moved_once_mapped:-no request})" \
    test -z "$moved_once_mapped"
check "weston still runs" kill -0 "$weston"

# --- natively, under weston in a window of an X server, so that clicks reach
# the title bar the toolkit draws
# The X screen is larger than weston's window, so that the pointer can enter
# it: weston follows a pointer only from the moment it enters.
start_display 1100x800 || exit 1
start_weston native-test --backend=x11-backend.so --width=1024 --height=768 || exit 1
sleep 1

# Clicks at a point of weston's screen, the pointer entering from outside,
# then rests the pointer in a corner that no window covers (weston draws it,
# so pictures compared are taken with it there, and the corner is ignored).
click_at()
{
    xdotool mousemove 1090 790 sleep 0.2 mousemove "$1" "$2" sleep 0.3 click 1 \
        sleep 0.3 mousemove 1000 740
}
# The title bar's buttons, right to left: close, maximise, minimise, each 18
# px wide with 5 px between them and 8 px to the right edge, centred in the
# 30 px bar above the client area; the frame is 3 px wide.
press()
{
    local left top offset
    read -r left top <<<"$client"
    case $1 in
    maximise) offset=191 ;;
    minimise) offset=168 ;;
    esac
    click_at $((left - 3 + offset)) $((top - 15))
    sleep 2
}

WAYLAND_DISPLAY=native-test QT_QPA_PLATFORM=wayland env -u DISPLAY "$program" \
    >"$work/native.log" 2>&1 &
pid=$!
program_pid=$pid
check "natively, the window opens with its title bar" wait_for locate_client 30
for button in maximise minimise; do
    press $button
    check "its $button button leaves the program running" kill -0 "$pid"
    check "and the window shown again at its size" wait_for locate_client 10
done

# A message box: Tab to OK, Space. Its face is the theme's, not the window's, and
# weston places it where it likes: it is what changed on the screen outside
# the window (whose title only dims).
cp "$work/screen.png" "$work/before-box.png"
xdotool key Tab space
box=
find_box()
{
    local left top w h x y
    read -r left top <<<"$client"
    import -window root "$work/now.png" 2>/dev/null || return 1
    read -r w h x y < <(convert "$work/before-box.png" "$work/now.png" -compose difference \
        -composite -threshold 10% -fill black \
        -draw "rectangle $((left - 3)),$((top - 30)) $((left + 228)),$((top + 220))" \
        -draw "rectangle 970,710 1023,767" \
        -format '%@' info: 2>/dev/null | tr 'x+' '  ')
    [ "${w:-0}" -gt 100 ] && [ "${h:-0}" -gt 60 ] || return 1
    box="$w $h $x $y"
}
check "OK shows a message box" wait_for find_box 10
for button in maximise minimise; do
    read -r w h x y <<<"$box"
    case $button in
    maximise) offset=40 ;;
    minimise) offset=63 ;;
    esac
    click_at $((x + w - offset)) $((y + 15))
    sleep 2
    check "the box's $button button leaves the program running" kill -0 "$pid"
    check "and the box shown again (saw ${box// /,})" wait_for find_box 10
done
xdotool key Return
check "Enter still closes the box" wait_for "! find_box" 10
check "the window is still there" locate_client
close_window

[ "$failed" -eq 0 ] || cat "$work"/*.log
finish
