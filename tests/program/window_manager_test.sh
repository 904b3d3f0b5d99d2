#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program under one of the X11 window managers people run, with
# another program's window focused first, as a terminal's would be: the
# keyboard goes to the entry at once and again after a message box (what the
# entry holds read over AT-SPI), the frame is centred on the work area, no
# taskbar lists it (tint2, or the window manager's own), each box's title
# reads whole and the window is drawn as before once the box is closed, a
# minimised window is listed until it is restored, and the window manager's
# close ends the program with status 0. The program's own hints are the X11
# test's (tests/x11/).
# Usage: window_manager_test.sh WM path/to/quistel path/to/first_code [screenshot folder]
# WM: one of the program's table of window managers, by its name in lower
# case (platform/windowsystem/x11/window_managers.txt), that has a command.
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
source "$(dirname "$0")/../support/display.sh"
wm=$1
program=$2
first_code=$3
shots=${4:-}
work=$display_work
row=$(awk -v wm="$wm" '!/^#/ && tolower($1) == wm && $4 != "-"' \
    "$(dirname "$0")/../../platform/windowsystem/x11/window_managers.txt")
if [ -z "$row" ]; then
    echo "unknown window manager $wm" >&2
    exit 2
fi
read -r _ title_bar taskbar_kind started_by <<<"$row"
read -ra command <<<"$started_by"
# The title as defined, 25 leading spaces and all; where the title bar
# centres it or cuts it short, the spaces go.
title="                         Quistel"
[ "$title_bar" = keeps ] || title=Quistel
# A session bus with accessibility on, over which the entry's text is read.
start_session_bus --accessibility || exit 1
start_display || exit 1

# --- the window manager, and a taskbar where it has none of its own. Their
# settings live in the session's home; the taskbars show no clock, so that a
# picture of one changes only when its list does.
mkdir -p "$HOME/.fluxbox" "$HOME/.icewm" "$XDG_CONFIG_HOME/i3"
cat >"$XDG_CONFIG_HOME/i3/config" <<'EOF'
font pango:DejaVu Sans 8
EOF
cat >"$HOME/.fluxbox/init" <<'EOF'
session.screen0.toolbar.tools: iconbar
session.screen0.toolbar.placement: BottomCenter
session.screen0.toolbar.widthPercent: 100
EOF
cat >"$HOME/.icewm/preferences" <<'EOF'
TaskBarShowClock=0
TaskBarShowCPUStatus=0
TaskBarShowMEMStatus=0
TaskBarShowNetStatus=0
TaskBarShowAPMStatus=0
TaskBarShowMailboxStatus=0
EOF
cat >"$HOME/.jwmrc" <<'EOF'
<?xml version="1.0"?>
<JWM>
  <Tray x="0" y="-1" height="30" autohide="off"><TaskList maxwidth="256"/></Tray>
</JWM>
EOF
cat >"$work/tint2rc" <<'EOF'
panel_items = T
panel_position = bottom center horizontal
panel_size = 100% 30
taskbar_mode = single_desktop
task_text = 1
task_icon = 1
EOF
# Of the window managers only xfwm4 is given the bus: it keeps its settings
# through one. kwin would start KDE's shortcut service through it, which
# fails here and holds up kwin's start.
[ "$wm" = xfwm4 ] || command=(env DBUS_SESSION_BUS_ADDRESS=disabled: "${command[@]}")
start_window_manager "$wm" "${command[@]}" 2>&1 || exit 1
if [ "$taskbar_kind" != own ]; then
    tint2 -c "$work/tint2rc" >"$work/tint2.log" 2>&1 &
    display_pids+=($!)
    wait_for "xdotool search --classname tint2" 10 || cat "$work/tint2.log"
    sleep 1
fi

# The taskbar: the bottom strip of the screen.
taskbar() { import -window root -crop 1024x30+0+738 +repage "$work/$1.png"; }
# Pixels that differ between two pictures.
differing() { compare -metric AE -fuzz 15% "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
# What the entry holds, and a wait until it holds the given text.
entry_text() { control text "Code entry" text; }
entry_reads() { wait_for "test \"\$(entry_text)\" = '$1'" 5; }
# The window that has the keyboard is the given one (or inside it); ours by default.
focused_here()
{
    local target=${1:-$window} focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$focus" = "$target" ] || xwininfo -root -tree 2>/dev/null | grep -q "^ *$(printf '0x%x' "$target") .*$(printf '0x%x' "$focus")"
}
# The window manager's frame: the ancestor of the window that is a child of the root.

# --- another program has the keyboard
taskbar bare
xmessage -name other -geometry +20+20 "another program" >/dev/null 2>&1 &
display_pids+=($!)
wait_for "xdotool search --onlyvisible --classname other"
other=$(xdotool search --onlyvisible --classname other | head -n 1)
# A window manager manages windows some time after it announces itself (on
# a busy machine, seconds): only once it has framed the other window is it
# ready for ours.
framed() { [ "$(frame_of "$other")" != "$other" ]; }
if ! wait_for framed 30; then
    echo "FAILED: $wm does not frame windows; it said:"
    cat "$work/wm.log"
    exit 1
fi
xdotool windowactivate "$other" 2>/dev/null || xdotool windowfocus "$other"
sleep 1
# Once the taskbar lists it: on a busy machine tint2 draws the entry seconds
# after the window is framed.
wait_for "taskbar before && test \"\$(differing bare before)\" != 0" 10

# --- the window
# On a stopped clock, so that the code is known for the Good box.
mapfile -t clock < <(stopped_clock "$program")
if ! check "$wm: window appears" open_window "^${title}\$" env "${clock[@]}" "$program"; then
    echo "the program said:"
    cat "$work/program.log"
    exit 1
fi
check "$wm: titled \"$title\"" test "$(xdotool getwindowname "$window")" = "$title"
sleep 1
check "$wm: the window has the keyboard when it opens" wait_for focused_here 5
xdotool type --delay 30 WWW
entry_reads WWW
check "$wm: typing reaches the entry (it reads \"$(entry_text)\")" test "$(entry_text)" = WWW

geometry=$(xwininfo -id "$window")
size="$(sed -n 's/^ *Width: //p' <<<"$geometry") x $(sed -n 's/^ *Height: //p' <<<"$geometry")"
check "$wm: client area 225 x 217 (saw $size)" test "$size" = "225 x 217"
read -r fx fy fw fh < <(frame_geometry "$window")
read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ',' | cut -d' ' -f1-4)
ax=${ax:-0} ay=${ay:-0} aw=${aw:-1024} ah=${ah:-768}
dx=$((fx + fw / 2 - (ax + aw / 2)))
dy=$((fy + fh / 2 - (ay + ah / 2)))
check "$wm: frame ${fw}x${fh} centred on the work area (off by $dx, $dy)" \
    test ${dx#-} -le 3 -a ${dy#-} -le 3

[ -n "$shots" ] && import -window root "$shots/$wm.png"
# With the other window active again, as it was before: an entry of ours
# would be the only change.
xdotool windowactivate "$other" 2>/dev/null
sleep 1
taskbar after

check "$wm: the taskbar does not list it ($(differing before after) pixels changed)" \
    test "$(differing before after)" -eq 0
xdotool windowactivate "$window" 2>/dev/null
wait_for focused_here 5

# --- a message box, all from the keyboard: Tab to OK, Space; Enter closes
# the box; the window has the keyboard again, and Shift+Tab is back in the entry.
xdotool key Tab space
check "$wm: OK shows an Error box" wait_for "program_window '^Error\$'"
box=$(program_window '^Error$')
check "$wm: the box has the keyboard" wait_for "focused_here $box" 5
# Its frame centred on the window's, once the window manager has framed it.
wait_for "frames_centred $window $box" 3
check "$wm: the box's frame is centred on the window's (off by $box_dx, $box_dy)" \
    frames_centred "$window" "$box"
xdotool key Return
check "$wm: the box goes away" wait_for "! program_window '^Error\$'"
sleep 0.5
check "$wm: the window has the keyboard again" wait_for focused_here 5
xdotool key shift+Tab End
xdotool type --delay 30 WW
entry_reads WWWWW
check "$wm: typing reaches the entry again (it reads \"$(entry_text)\")" \
    test "$(entry_text)" = WWWWW

# --- each box (Good, Error, About ...): its title reads whole in its title
# bar, and once it is closed the window is drawn as before, none of its
# controls an X window of its own. A title's ink is what changes in a title
# bar as the title is taken away; a wide window of another program given
# the same title shows the ink of the whole title.
title_bar()
{
    local fx fy fw fh cy
    read -r fx fy fw fh < <(frame_geometry "$1")
    cy=$(xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left Y: *//p')
    [ "$((cy - fy))" -gt 0 ] &&
        import -window root -crop "${fw}x$((cy - fy))+${fx}+${fy}" +repage "$work/$2.png"
}
# Titles the window managers read first, in UTF-8.
name_window() { xprop -id "$1" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$2"; }
title_ink()
{
    title_bar "$1" titled || return 1
    name_window "$1" " "
    wait_for "title_bar $1 untitled && test \$(differing titled untitled) -gt 0" 5 || return 1
    convert "$work/titled.png" "$work/untitled.png" -compose difference -composite \
        -threshold 5% -format '%@' info: | cut -dx -f1
}
window_as_before()
{
    import -window "$window" "$work/after-box.png" &&
        test "$(differing before-box after-box)" -eq 0
}
xmessage -name reference -geometry 700x60+0+60 reference >/dev/null 2>&1 &
display_pids+=($!)
wait_for "xdotool search --onlyvisible --classname reference"
reference=$(xdotool search --onlyvisible --classname reference | head -n 1)
xdotool windowactivate "$window" 2>/dev/null
wait_for focused_here 5
code=$("$first_code" "$stopped_clock_seconds")
about='درباره ما...'
for row in "Good|ctrl+a|$code" "Error|shift+Tab ctrl+a|x" "About ...|Tab|"; do
    IFS='|' read -r name keys typed <<<"$row"
    case $name in Good | Error) box_title=$name ;; *) box_title=$about ;; esac
    name_window "$reference" "$box_title"
    sleep 0.5
    whole=$(title_ink "$reference")
    # shellcheck disable=SC2086 # one key a word
    xdotool key $keys
    [ -z "$typed" ] || xdotool type --delay 30 "$typed"
    xdotool key Tab
    sleep 0.5
    import -window "$window" "$work/before-box.png"
    xdotool key space
    pattern="^${box_title//./\\.}\$"
    check "$wm: $name shows its box" wait_for "program_window '$pattern'" || continue
    box=$(program_window "$pattern")
    sleep 1
    [ -z "$shots" ] || import -window root "$shots/$wm-$name.png"
    ink=$(title_ink "$box")
    width=$(xwininfo -id "$box" | sed -n 's/^ *Width: //p')
    check "$wm: the $name box's title reads whole (${ink:-no} px of ${whole:-no}, box $width px wide)" \
        test "${ink:-0}" -ge "$((${whole:-1000} - 2))"
    xdotool key Return
    check "$wm: the $name box goes away" wait_for "! program_window '$pattern'"
    wait_for window_as_before 5
    changed=$(differing before-box after-box)
    check "$wm: after the $name box the window is drawn as before ($changed pixels changed)" \
        test "$changed" -eq 0
    native=$(xwininfo -children -id "$window" | grep -c '("quistel"')
    check "$wm: after the $name box no control is an X window ($native are)" test "$native" -eq 0
done

# --- where the window manager offers minimise whatever the hints say, a
# minimised window is listed on the taskbar until it is restored
if grep -q _NET_WM_ACTION_MINIMIZE <<<"$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)"; then
    for round in "" " again"; do
        xdotool windowminimize "$window" 2>/dev/null
        check "$wm: minimised$round" wait_for "xprop -id $window WM_STATE | grep -q Iconic" 5
        check "$wm: minimised$round, it is listed on the taskbar" \
            wait_for "! xprop -id $window _NET_WM_STATE | grep -q SKIP_TASKBAR" 5
        wmctrl -i -a "$window"
        check "$wm: restored$round" wait_for "xprop -id $window WM_STATE | grep -q Normal" 5
        check "$wm: restored$round, it is off the taskbar again" \
            wait_for "xprop -id $window _NET_WM_STATE | grep -q SKIP_TASKBAR" 5
    done
else
    echo "note: $wm offers no minimise, as the hints ask"
fi

# --- the window manager's close
wmctrl -i -c "$window"
ended_within 20 "$wm: its close" "$program_pid"
check "$wm: its close ends the program with status 0" test $? -eq 0

finish
