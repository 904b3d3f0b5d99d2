#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program as a user meets it: under a real X server with a window
# manager, checked through what the window manager sees.
# Usage: program_test.sh path/to/quistel [wrapper command...]
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"

program=$1
shift
wrapper=("$@") # e.g. valgrind, to run the program under it
source "$(dirname "$0")/../support/display.sh"
work=$display_work

# --- a real X server and a window manager
start_display --wm || exit 1

# openbox cuts the title's 25 leading spaces short ("… Quistel"), so the
# program leaves them out there (the window-manager tests see them kept
# where a title bar shows them).
title=Quistel

start_program() { open_window "^${title}\$" "${wrapper[@]}" "$program"; }

# Waits for the program to end by itself; sets exit_status.
ended()
{
    local seconds=${1:-60}
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"
            exit_status=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Clicks at a point of the window's client area.
click_at()
{
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# --- first run: what the window manager sees, then the close box
if ! start_program; then
    echo "FAILED: window appears; the program said:"
    cat "$work/program.log"
    echo "windows on $DISPLAY:"
    for w in $(xdotool search --name . 2>/dev/null); do echo "  $w [$(xdotool getwindowname "$w")] $(xwininfo -id "$w" | grep "Map State")"; done
    cat "$work/wm.log"
    exit 1
fi
check "window appears" true
net_name=$(xprop -id "$window" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
check "titled Quistel, without the leading spaces openbox would cut" test "$net_name" = "$title"
geometry=$(xwininfo -id "$window")
width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
height=$(sed -n 's/^ *Height: //p' <<<"$geometry")
check "client area 225 x 217" test "$width x $height" = "225 x 217"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
check "minimum size 225 by 217" grep -q 'minimum size: 225 by 217' <<<"$hints"
check "maximum size 225 by 217" grep -q 'maximum size: 225 by 217' <<<"$hints"
check "a utility (tool) window" \
    grep -q '= _NET_WM_WINDOW_TYPE_UTILITY' <<<"$(xprop -id "$window" _NET_WM_WINDOW_TYPE)"
icons=$(xprop -id "$window" _NET_WM_ICON)
check "window icon at 16 x 16" grep -q 'Icon (16 x 16)' <<<"$icons"
check "window icon at 32 x 32" grep -q 'Icon (32 x 32)' <<<"$icons"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
check "window manager offers close" grep -q _NET_WM_ACTION_CLOSE <<<"$actions"
check "window manager offers no maximise" test -z "$(grep -o 'ACTION_MAXIMIZE' <<<"$actions")"
check "window manager offers no resize" test -z "$(grep -o 'ACTION_RESIZE' <<<"$actions")"
# Motif hints: flags, functions, decorations, ...
motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ')
IFS=, read -r motif_flags functions decorations _ <<<"$motif"
check "Motif hints set functions and decorations" test $((motif_flags & 3)) -eq 3
# Functions: 1 all, 2 resize, 4 move, 8 minimise, 16 maximise, 32 close.
check "Motif hints offer no resize, minimise or maximise" test $((functions & 27)) -eq 0
check "Motif hints offer moving and closing" test $((functions & 36)) -eq 36
# Decorations: 1 all, 2 border, 4 resize handles, 8 title, 16 menu, 32 minimise, 64 maximise.
check "Motif hints draw no resize handles, menu, minimise or maximise" \
    test $((decorations & 117)) -eq 0
check "Motif hints draw a border and a title" test $((decorations & 10)) -eq 10
state=$(xprop -id "$window" _NET_WM_STATE)
check "states skip-taskbar" grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"
check "states skip-pager" grep -q _NET_WM_STATE_SKIP_PAGER <<<"$state"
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
click_at 112 164
check "OK shows an Error box" wait_for "program_window '^Error\$'"
box=$(program_window '^Error$')
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
check "the box goes away" wait_for "! program_window '^Error\$'"
check "program still runs after the box" kill -0 "$program_pid"

# "About ..." shows its box with the Persian title.
click_at 168 196
check "About shows its box" wait_for "program_window '^درباره ما\.\.\.\$'"
about=$(program_window '^درباره ما\.\.\.$')
# Keys go where the keyboard is: wait until the box has it.
check "the About box has the keyboard" wait_for "test \"\$(xdotool getwindowfocus)\" = '$about'" 10
xdotool key Return
check "the About box goes away" wait_for "! program_window '^درباره ما'"

wmctrl -i -c "$window"
check "close box ends the program" ended
check "close box: exit status 0" test "${exit_status:-1}" -eq 0

# --- second run: the Close button
check "window appears again" start_program
click_at 56 196
check "Close ends the program" ended
check "Close: exit status 0" test "${exit_status:-1}" -eq 0

finish
