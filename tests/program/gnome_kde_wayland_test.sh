#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program on GNOME's and KDE's Wayland compositors, mutter and
# KWin, each nested in an X server of its own, with its own session bus,
# runtime folder and XWayland.
# - As a session starts it (DISPLAY of the XWayland and WAYLAND_DISPLAY set,
#   no platform chosen): the window opens through X11 with the keyboard; OK
#   opens an Error box whose frame is centred on the window's; Enter closes
#   it and the keyboard is back; Close ends the program with status 0.
# - Natively (the wayland platform): the window opens and takes what is
#   typed; OK (the code right, then wrong) and About ... each open a box,
#   attached to its window, and where the compositor and Qt speak
#   xdg-dialog (Qt 6.8 with mutter 48 or KWin 6) modal to the compositor
#   and over its window; a click on the window, quick or held, leaves the
#   keyboard with the box, so Enter closes it, and the window is drawn as
#   before, no control made a surface of its own; Close ends the program
#   with status 0.
# Usage: gnome_kde_wayland_test.sh mutter|kwin path/to/quistel path/to/first_code [picture folder]
set -uo pipefail
here=$(dirname "$0")
source "$here/../support/check.sh"
source "$here/../support/display.sh"
compositor=$1
program=$2
first_code=$3
shots=${4:-}
work=$display_work
start_display 1024x768 || exit 1
start_session_bus || exit 1
outer=$DISPLAY

case $compositor in
mutter)
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 start_compositor compositor \
        mutter --wayland --nested --wayland-display=desk
    ;;
kwin)
    # A copy without the file capability (cap_sys_resource) the package
    # gives it: a container's bounding set may lack it, and exec fails.
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    # (Named kwin_wayland still: its platform plugin loads in no other.)
    # It starts the application given once XWayland runs, with its DISPLAY.
    printf '#!/bin/sh\necho "$DISPLAY" >"%s/xwayland-display"\nexec sleep 100000\n' \
        "$work" >"$work/tell-display.sh"
    chmod +x "$work/tell-display.sh"
    start_compositor compositor "$work/kwin_wayland" --x11-display "$outer" --socket desk --xwayland \
        --width 1024 --height 768 "$work/tell-display.sh"
    ;;
*)
    echo "usage: $0 mutter|kwin path/to/quistel path/to/first_code [picture folder]" >&2
    exit 2
    ;;
esac
# The compositor's XWayland, as it names it: mutter in its log, KWin to the
# application it starts. (Not by the X lock files: those of other tests'
# servers, each in a PID namespace of its own, may hold the same number.)
xwayland_display()
{
    case $compositor in
    mutter) sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/compositor.log" | grep . ;;
    kwin) grep . "$work/xwayland-display" 2>/dev/null ;;
    esac
}
if ! wait_for "test -S '$XDG_RUNTIME_DIR/desk' && xwayland_display" 30; then
    echo "FAILED: $compositor did not start:"
    tail -n 30 "$work/compositor.log"
    exit 1
fi
xw=$(xwayland_display)
# mutter's XWayland asks for the cookie it keeps in the runtime folder.
xauthority=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
[ -z "$xauthority" ] || export XAUTHORITY=$xauthority
wait_for "DISPLAY=$xw xprop -root >/dev/null 2>&1" 30
# Its lock files and sockets go with the session, also when mutter's XWayland
# leaves them.
note_x_displays
# The keyboard goes where the pointer is: into the compositor's window.
xdotool mousemove 600 700
sleep 1

# --- as a session starts it: through XWayland
on_xw() { DISPLAY=$xw "$@"; }
DISPLAY=$xw WAYLAND_DISPLAY=desk XDG_SESSION_TYPE=wayland "$program" >"$work/xwayland.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")
if check "$compositor, XWayland: the window opens through X11" \
    wait_for "on_xw program_window 'Quistel\$'" 30; then
    window=$(on_xw program_window 'Quistel$')
    active() { [ "$(on_xw xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
    check "$compositor, XWayland: it has the keyboard" wait_for active 10
    xdotool key Tab space
    if check "$compositor, XWayland: OK opens an Error box" \
        wait_for "on_xw program_window '^Error\$'" 10; then
        box=$(on_xw program_window '^Error$')
        # Both frames as they are now: the window's may still be taking its
        # title bar when the box opens.
        wait_for "on_xw frames_centred $window $box" 3
        check "$compositor, XWayland: the box's frame is centred on the window's (off by $box_dx, $box_dy)" \
            on_xw frames_centred "$window" "$box"
        [ -z "$shots" ] || import -window root "$shots/$compositor-xwayland-box.png"
        xdotool key Return
        check "$compositor, XWayland: Enter closes it" wait_for "! on_xw program_window '^Error\$'" 10
        check "$compositor, XWayland: the window has the keyboard again" wait_for active 10
    fi
    # From OK, the button pressed, to Close.
    xdotool key Tab Tab Tab space
    check "$compositor, XWayland: Close ends the program" \
        wait_for "! kill -0 $program_pid 2>/dev/null" 10
    ended_within 10 "$compositor, XWayland: the program ends" "$program_pid"
    check "$compositor, XWayland: with status 0" test $? -eq 0
fi
kill "$program_pid" 2>/dev/null

# --- natively
shot() { import -window root "$work/$1.png" 2>/dev/null; }
# WAYLAND_DEBUG names objects interface@id (libwayland 1.21) or
# interface#id (1.23).
# Pixels that differ between two pictures, inside a rectangle (x y w h).
changed_in()
{
    convert "$work/$1.png" "$work/$2.png" -compose difference -composite -threshold 10% \
        -crop "${5}x${6}+${3}+${4}" +repage -format '%[fx:int(mean*w*h)]' info: 2>/dev/null
}
# On a stopped clock, so that the code is known for the Good box.
mapfile -t clock < <(stopped_clock "$program")
code=$("$first_code" "$stopped_clock_seconds")
# Under the address sanitizer, whole stacks for what is held at the end:
# the quick unwinder stops at the sanitizer runtime's own allocations and
# their suppression cannot match.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0 \
    WAYLAND_DEBUG=client WAYLAND_DISPLAY=desk QT_QPA_PLATFORM=wayland env -u DISPLAY "${clock[@]}" "$program" \
    >"$work/native.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")
if check "$compositor, natively: the window opens" wait_for locate_client 30; then
    read -r left top <<<"$client"
    # Whether the compositor and Qt speak xdg-dialog, which makes a box modal
    # to the compositor (the globals are read as the program starts).
    modal=false
    grep -q 'xdg_wm_dialog_v1' "$work/native.log" && modal=true
    cp "$work/screen.png" "$work/before-typing.png"
    xdotool type --delay 30 WWW
    sleep 0.5
    shot typed
    typed=$(changed_in before-typing typed "$left" "$top" 225 217)
    check "$compositor, natively: typing reaches the window ($typed pixels changed)" \
        test "${typed:-0}" -gt 40
    # Each box from the keyboard (OK twice, then About ...), its button
    # given the keyboard before it is pressed: the box is then all that
    # changes. Once it is closed the window is as it was: its pixels, and no
    # control made a surface of its own (a subsurface), which breaks its
    # drawing.
    subsurfaces() { grep -cE 'wl_subcompositor[@#][0-9]+\.get_subsurface\(' "$work/native.log"; }
    window_as_before()
    {
        shot after || return 1
        window_changed=$(changed_in typed after "$left" "$top" 225 217)
        test "${window_changed:-1}" -eq 0
    }
    box=
    find_box()
    {
        local w h x y
        shot now || return 1
        # The box: what changed, apart from the window's own title bar.
        read -r w h x y < <(convert "$work/typed.png" "$work/now.png" -compose difference \
            -composite -threshold 10% -fill black \
            -draw "rectangle $((left - 40)),$((top - 45)) $((left + 265)),$((top - 1))" \
            -format '%@' info: 2>/dev/null | tr 'x+' '  ')
        [ "${w:-0}" -gt 100 ] && [ "${h:-0}" -gt 60 ] || return 1
        box="$w $h $x $y"
    }
    # (The typed WWW goes by BackSpace: a selection would go to the primary
    # selection, which the address sanitizer finds still held at the end.)
    # Each row: the box, the keys and text that open it, and how the blocked
    # window is clicked while it is open (quick: press and release read
    # together; held: as a hand holds it; none). Not while Good is open:
    # there nested KWin 5.27 sends the program no pointer event at all.
    for row in "Good|BackSpace BackSpace BackSpace|$code|none" "Error|shift+Tab End|x|quick" \
        "About|Tab||held"; do
        IFS='|' read -r name keys typed click <<<"$row"
        # shellcheck disable=SC2086 # one key a word
        xdotool key $keys
        [ -z "$typed" ] || xdotool type --delay 30 "$typed"
        xdotool key Tab
        sleep 0.5
        shot typed
        # Each map of a box is a toplevel made.
        made_toplevels() { grep -cE '\.get_toplevel\(' "$work/native.log"; }
        toplevels_before=$(made_toplevels)
        xdotool key space
        check "$compositor, natively: $name opens a box" wait_for find_box 10 || continue
        case $name in Good | Error) title=$name ;; *) title='درباره ما...' ;; esac
        check "$compositor, natively: titled $title" \
            grep -qF ".set_title(\"$title\")" "$work/native.log"
        sleep 1
        find_box
        [ -z "$shots" ] || cp "$work/now.png" "$shots/$compositor-native-$name.png"
        check "$compositor, natively: the box is attached to its window" \
            grep -qE 'xdg_toplevel[@#][0-9]+\.set_parent\(xdg_toplevel[@#]' "$work/native.log"
        if $modal; then
            check "$compositor, natively: modal to the compositor" \
                grep -qE 'xdg_dialog_v1[@#][0-9]+\.set_modal\(\)' "$work/native.log"
            read -r w h x y <<<"$box"
            dx=$((x + w / 2 - (left + 112))) dy=$((y + h / 2 - (top + 108)))
            check "$compositor, natively: over its window (centres $dx, $dy apart)" \
                test ${dx#-} -le 40 -a ${dy#-} -le 60
        else
            echo "note: $compositor offers no xdg-dialog, or this Qt speaks none: the box's modality and place are the compositor's"
        fi
        # Closed: the program ends the box's toplevel. (Also when it maps
        # the box again: hence counted from the Enter on.)
        ended() { grep -cE 'xdg_toplevel[@#][0-9]+\.destroy\(\)' "$work/native.log"; }
        # With the box open, a click on the blocked window, on its bare face
        # beside the controls and clear of the box: a compositor that does not
        # know the box is modal gives the window the keyboard, and the box
        # must take it back.
        if [ "$click" != none ]; then
            entered() { grep -cE 'wl_keyboard[@#][0-9]+\.enter\(' "$work/native.log"; }
            entered_before=$(entered)
            read -r w h x y <<<"$box"
            for spot in "4 100" "220 100" "4 140" "220 140" "112 195"; do
                read -r sx sy <<<"$spot"
                sx=$((left + sx)) sy=$((top + sy))
                [ "$sx" -ge "$x" ] && [ "$sx" -lt $((x + w)) ] &&
                    [ "$sy" -ge "$y" ] && [ "$sy" -lt $((y + h)) ] || break
            done
            pointed() { grep -cE 'wl_pointer[@#][0-9]+\.enter\(' "$work/native.log"; }
            pointed_before=$(pointed)
            xdotool mousemove "$sx" "$sy"
            # (A compositor that knows the box is modal may keep the pointer
            # from the window.)
            if $modal; then
                sleep 0.2
            else
                check "$compositor, natively: the pointer enters the window" \
                    wait_for "test \$(pointed) -gt $pointed_before" 10
            fi
            if [ "$click" = quick ]; then
                # Press and release with nothing between: the compositor
                # hands both on at once, and the program reads them together.
                xdotool mousedown 1 mouseup 1
            else
                # Held where the compositor gives the window the keyboard
                # (KWin 5.27 and mutter 43, on the press) until the box has
                # it back (or 5 s): the program reads the press on its own.
                xdotool mousedown 1
                if $modal; then
                    sleep 0.2
                else
                    wait_for "test \$(entered) -gt $((entered_before + 1))" 5
                fi
                xdotool mouseup 1
            fi
            if ! $modal; then
                check "$compositor, natively: a $click click on the window gives it the keyboard" \
                    wait_for "test \$(entered) -gt $entered_before" 10
                # Until the keyboard moves once more, to the box (or not at all).
                wait_for "test \$(entered) -gt $((entered_before + 1))" 5
            fi
            [ -z "$shots" ] || import -window root "$shots/$compositor-native-clicked-$name.png"
            # The pointer, which the compositor draws, off the window again.
            xdotool mousemove 1000 700
        fi
        ended_before=$(ended)
        xdotool key Return
        check "$compositor, natively: Enter closes it" wait_for "test \$(ended) -gt $ended_before" 10
        # Mapped again only where the compositor refuses the box the keyboard
        # (mutter 43); where it grants it, the box does not flicker.
        maps=$(($(made_toplevels) - toplevels_before))
        if [ "$compositor" = kwin ] || $modal; then
            check "$compositor, natively: $name mapped once ($maps)" test "$maps" -eq 1
        else
            echo "note: $compositor, natively: $name mapped $maps times"
        fi
        made=$(subsurfaces)
        check "$compositor, natively: after $name no control is a surface of its own ($made made)" \
            test "$made" -eq 0
        wait_for window_as_before 5
        check "$compositor, natively: after $name the window is as before ($window_changed pixels changed)" \
            test "${window_changed:-1}" -eq 0
        [ -z "$shots" ] || cp "$work/after.png" "$shots/$compositor-native-after-$name.png"
    done
    xdotool key Tab space # from About ... to Close
    check "$compositor, natively: Close ends the program" \
        wait_for "! kill -0 $program_pid 2>/dev/null" 10
    ended_within 10 "$compositor, natively: the program ends" "$program_pid"
    # What the program said, apart from the protocol trace: all of a
    # sanitizer's report, whose stack runs to some sixty lines; and the
    # trace's end, what the program last asked and heard.
    check "$compositor, natively: with status 0" test $? -eq 0 || {
        grep -vE '^\[ *[0-9.]+\]' "$work/native.log" | tail -n 400
        echo "the protocol's end:"
        grep -E '^\[ *[0-9.]+\]' "$work/native.log" | tail -n 30
    }
else
    tail -n 20 "$work/native.log"
fi
kill "$program_pid" 2>/dev/null
[ "$failed" -eq 0 ] || tail -n 20 "$work/compositor.log"
finish
