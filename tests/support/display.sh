# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Sourced by the scripts that need an X display: starts Xvfb, and a window
# manager when asked, and ends both when the sourcing script exits.
#
#   start_display [WIDTHxHEIGHT] [--wm] [--auth FILE]
#
# --auth makes the server demand the cookie in FILE (made here), so that a
# client without it is refused.
# On return DISPLAY names the new server, the session bus is disabled (libdbus
# would otherwise fork to start one), and display_work is a scratch folder.
# Fails with the server's or the window manager's log when either does not come up.

display_pids=()
display_work=$(mktemp -d)

stop_display()
{
    local pid
    for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$display_work"
}
trap stop_display EXIT

# Waits up to $2 seconds (default 30) for a shell command to succeed.
wait_for()
{
    local seconds=${2:-30}
    for _ in $(seq $((seconds * 10))); do
        eval "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_display()
{
    local size=1024x768 wm= auth=()
    while [ $# -gt 0 ]; do
        case $1 in
        --wm) wm=1 ;;
        --auth)
            xauth -f "$2" add :0 . "$(mcookie)" 2>/dev/null
            auth=(-auth "$2")
            shift
            ;;
        *) size=$1 ;;
        esac
        shift
    done
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "${auth[@]}" \
        3>"$display_work/display" >"$display_work/xvfb.log" 2>&1 &
    display_pids+=($!)
    if ! wait_for "test -s '$display_work/display'"; then
        echo "Xvfb did not start:" >&2
        cat "$display_work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$display_work/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    [ -n "$wm" ] || return 0

    openbox >"$display_work/wm.log" 2>&1 &
    display_pids+=($!)
    if ! wait_for "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window"; then
        echo "the window manager did not start:" >&2
        cat "$display_work/wm.log" >&2
        return 1
    fi
    # openbox announces itself before it is ready to manage windows; a window
    # mapped in that gap stays unmapped.
    sleep 2
}

# open_window TITLE COMMAND...: starts the command (its output goes to
# display_work/program.log) and waits up to a minute until a window whose
# title matches the regular expression TITLE is shown and framed by the
# window manager. Sets program_pid and window.
open_window()
{
    local title=$1
    shift
    "$@" >"$display_work/program.log" 2>&1 &
    program_pid=$!
    display_pids+=("$program_pid")
    wait_for "xdotool search --onlyvisible --name '$title'" 60 || return 1
    window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
    # Framed: most window managers say so; some (i3) never do.
    wait_for "xprop -id $window _NET_FRAME_EXTENTS | grep -q =" 10 || true
}

# close_window: ends the program open_window started.
close_window()
{
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null || true
}
