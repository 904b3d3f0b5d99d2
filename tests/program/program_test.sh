#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program as a user meets it: under a real X server with a window
# manager, checked through what the window manager sees; its buttons are
# clicked where AT-SPI says they are, found by their names. The hints the
# program gives the window manager are the X11 test's (tests/x11/).
# Usage: program_test.sh path/to/quistel [wrapper command...]
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"

program=$1
shift
wrapper=("$@") # e.g. valgrind, to run the program under it
source "$(dirname "$0")/../support/display.sh"
work=$display_work

# --- a session bus with accessibility on, over which the controls are found
# by their names, then a real X server and a window manager
start_session_bus --accessibility || exit 1
start_display --wm || exit 1

# openbox cuts the title's 25 leading spaces short ("… Quistel"), so the
# program leaves them out there (the window-manager tests see them kept
# where a title bar shows them).
title=Quistel

start_program() { open_window "^${title}\$" "${wrapper[@]}" "$program"; }

# --- first run: what the window manager sees, then the close box
if ! check "window appears" start_program; then
    echo "the program said:"
    cat "$work/program.log"
    echo "windows on $DISPLAY:"
    for w in $(xdotool search --name . 2>/dev/null); do echo "  $w [$(xdotool getwindowname "$w")] $(xwininfo -id "$w" | grep "Map State")"; done
    cat "$work/wm.log"
    exit 1
fi
net_name=$(xprop -id "$window" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
check "titled Quistel, without the leading spaces openbox would cut" test "$net_name" = "$title"
geometry=$(xwininfo -id "$window")
width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
height=$(sed -n 's/^ *Height: //p' <<<"$geometry")
check "client area 225 x 217" test "$width x $height" = "225 x 217"
icons=$(xprop -id "$window" _NET_WM_ICON)
check "window icon at 16 x 16" grep -q 'Icon (16 x 16)' <<<"$icons"
check "window icon at 32 x 32" grep -q 'Icon (32 x 32)' <<<"$icons"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
check "window manager offers close" grep -q _NET_WM_ACTION_CLOSE <<<"$actions"
check "window manager offers no maximise" test -z "$(grep -o 'ACTION_MAXIMIZE' <<<"$actions")"
check "window manager offers no resize" test -z "$(grep -o 'ACTION_RESIZE' <<<"$actions")"
xdotool windowsize "$window" 400 400
sleep 0.5
check "cannot be resized" grep -q 'Width: 225' <<<"$(xwininfo -id "$window")"
root=$(xwininfo -root)
screen_w=$(sed -n 's/^ *Width: //p' <<<"$root")
screen_h=$(sed -n 's/^ *Height: //p' <<<"$root")
x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
centred() { local dx=$((x + 112 - screen_w / 2)) dy=$((y + 108 - screen_h / 2)); test ${dx#-} -le 30 -a ${dy#-} -le 30; }
check "centred on the screen" centred

# The empty entry is wrong: an "Error" box over the window, dismissed with Enter.
check "OK is there to click" click_control "push button" OK
check "OK shows an Error box" wait_for "program_window '^Error\$'"
box=$(program_window '^Error$')
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
check "the box goes away" wait_for "! program_window '^Error\$'"
check "program still runs after the box" kill -0 "$program_pid"

# "About ..." shows its box with the Persian title.
check "About ... is there to click" click_control "push button" "About ..."
check "About shows its box" wait_for "program_window '^درباره ما\.\.\.\$'"
about=$(program_window '^درباره ما\.\.\.$')
# Keys go where the keyboard is: wait until the box has it.
check "the About box has the keyboard" wait_for "test \"\$(xdotool getwindowfocus)\" = '$about'" 10
xdotool key Return
check "the About box goes away" wait_for "! program_window '^درباره ما'"

wmctrl -i -c "$window"
ended_within 60 "the close box" "$program_pid"
check "the close box ends the program with status 0" test $? -eq 0

# --- second run: the Close button
check "window appears again" start_program
check "Close is there to click" click_control "push button" Close
ended_within 60 "Close" "$program_pid"
check "Close ends the program with status 0" test $? -eq 0

finish
