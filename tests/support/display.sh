# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Sourced by the scripts that need a desktop session. Sourcing it gives the
# caller a session of its own before anything starts: a scratch folder
# (display_work) holding its home and XDG folders, settings in a key file
# there (nothing reads or writes the user's dconf), no session bus until
# start_session_bus makes one (libdbus would otherwise fork one), and, on
# exit, the end of every process the session started, found by the marker
# QUISTEL_SESSION in their environment (a bus's children included), and of
# the X lock files and sockets its servers leave (note_x_displays).
#
#   start_display [WIDTHxHEIGHT] [--wm] [--auth FILE]
#   start_window_manager NAME COMMAND...
#   start_session_bus [--accessibility]
#
# --auth makes the server demand the cookie in FILE (made here), so that a
# client without it is refused. --wm starts openbox.
# Each fails with the log of what did not come up.

display_pids=()
display_work=$(mktemp -d)
export QUISTEL_SESSION=$display_work
export HOME=$display_work/home
export XDG_CONFIG_HOME=$display_work/config XDG_DATA_HOME=$display_work/data \
    XDG_CACHE_HOME=$display_work/cache XDG_STATE_HOME=$display_work/state \
    XDG_RUNTIME_DIR=$display_work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=keyfile DBUS_SESSION_BUS_ADDRESS=disabled:
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM SESSION_MANAGER

source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"
# The processes of this session still running, but for the calling shell.
session_processes() { processes_with "QUISTEL_SESSION=$display_work"; }

# The displays this session's X servers took, by number: x_display_record's.
declare -gA display_files=()

# The numbers of the X displays whose sockets (/tmp/.X11-unix/X<n>, or the
# abstract name) a process of this session holds.
session_x_displays()
{
    local pid fd sockets=
    for pid in $(session_processes) "${display_pids[@]}"; do
        for fd in /proc/"$pid"/fd/*; do
            fd=$(readlink "$fd" 2>/dev/null) || continue
            [[ $fd == socket:* ]] && sockets+=" ${fd//[^0-9]/}"
        done
    done
    awk -v sockets="$sockets" '
        BEGIN { n = split(sockets, list, " "); for (i = 1; i <= n; i++) ours[list[i]] = 1 }
        ($7 in ours) && $8 ~ /^@?\/tmp\/\.X11-unix\/X[0-9]+$/ { sub(/.*X/, "", $8); print $8 }
    ' /proc/net/unix | sort -un
}

# note_x_displays: records the displays this session's servers hold now, for
# stop_display and, in the suite, for session.leftovers (a test killed on
# its time-out has no stop_display). Call it once a server is up.
note_x_displays()
{
    local number record
    for number in $(session_x_displays); do
        [ -z "${display_files[$number]:-}" ] || continue
        record=$(x_display_record "$number")
        display_files[$number]=$record
        [ ! -d "${QUISTEL_SUITE:-}" ] || echo "$record" >>"$QUISTEL_SUITE/x-displays"
    done
}

stop_display()
{
    local pid leftover alive number
    # Whatever fails here (a process already gone) fails quietly, also
    # under set -e.
    note_x_displays
    report_compositors
    for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # A process busy or deaf to the request gets five seconds, then the kill.
    for _ in $(seq 50); do
        alive=
        for pid in "${display_pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1 || true; done
        [ -z "$alive" ] && break
        sleep 0.1
    done
    for pid in "${display_pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    # Only these: a bare wait would wait for every child the caller left.
    [ ${#display_pids[@]} -eq 0 ] || wait "${display_pids[@]}" 2>/dev/null || true
    # What the bus started, and anything else the session left.
    for _ in $(seq 20); do
        leftover=$(session_processes)
        [ -z "$leftover" ] && break
        # shellcheck disable=SC2086 # one pid a word
        kill $leftover 2>/dev/null || true
        sleep 0.1
    done
    leftover=$(session_processes)
    # shellcheck disable=SC2086
    [ -z "$leftover" ] || kill -KILL $leftover 2>/dev/null || true
    # What the servers left behind, once none of them runs.
    for number in "${!display_files[@]}"; do
        # shellcheck disable=SC2086 # the record's words
        remove_x_display ${display_files[$number]} >/dev/null
    done
    rm -rf "$display_work"
}
trap stop_display EXIT

# Waits up to $2 seconds (default 30) for a shell command to succeed, by
# the clock: a command that itself waits counts against the bound.
wait_for()
{
    local deadline=$((SECONDS + ${2:-30}))
    until eval "$1" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# What of the session still runs, but for the display's own processes, the
# calling shell's and those named by the extended regular expression
# $session_services: "NAME (PID)" by the first word of each command line.
still_running()
{
    local pid list=()
    for pid in "$@" $(left_running "$@"); do list+=("$(process_name "$pid") ($pid)"); done
    [ ${#list[@]} -gt 0 ] || list=(nothing)
    printf '%s, ' "${list[@]}" | sed 's/, $/\n/'
}
# The first word of a process's command line, without its folder.
process_name()
{
    local name
    name=$(tr '\0' '\n' <"/proc/$1/cmdline" 2>/dev/null | head -n 1)
    echo "${name##*[/\\]}"
}
# left_running [PID...]: still_running's processes, by id, but for these.
left_running()
{
    local pid name own=" ${display_pids[*]} $BASHPID $* "
    for pid in $(session_processes); do
        [[ $own == *" $pid "* ]] && continue
        name=$(process_name "$pid")
        [ -n "${session_services:-}" ] && grep -qE "$session_services" <<<"$name" && continue
        [ -n "$name" ] && echo "$pid"
    done
    return 0
}

# ended_within SECONDS STEP PID: waits for PID, a child of this shell, and
# gives its status. One not ended within the seconds fails as a check naming
# the step and what still runs, whose stacks it prints, and is ended: status
# 124. (Needs check.sh.)
ended_within()
{
    local seconds=$1 step=$2 pid=$3 left
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || {
            wait "$pid"
            return
        }
        sleep 0.1
    done
    left=$(left_running "$pid")
    check "$step: not done within $seconds s; still running: $(still_running "$pid")" false
    # shellcheck disable=SC2086 # one pid a word
    print_stacks "$pid" $left
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 124
}

# bounded SECONDS STEP COMMAND...: runs the command, as ended_within bounds it.
bounded()
{
    local seconds=$1 step=$2
    shift 2
    "$@" &
    ended_within "$seconds" "$step" $!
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
    # -noreset: the server stays as it is when its last client leaves; a
    # reset would drop a client that is still connecting.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "${auth[@]}" \
        3>"$display_work/display" >"$display_work/xvfb.log" 2>&1 &
    display_pids+=($!)
    if ! wait_for "test -s '$display_work/display'"; then
        echo "Xvfb did not start:" >&2
        cat "$display_work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$display_work/display")"
    note_x_displays
    [ -n "$wm" ] || return 0
    start_window_manager openbox openbox
}

# The window that a window manager names as its own on the root window, if
# it exists; nothing on a server where none has announced itself.
supporting_wm_check()
{
    local id
    id=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        sed -n 's/^_NET_SUPPORTING_WM_CHECK: window id # \(0x[0-9a-f]*\)$/\1/p')
    [ -n "$id" ] && xwininfo -id "$id" >/dev/null 2>&1 && echo "$id"
}

# start_window_manager NAME COMMAND...: starts it (its output goes to
# display_work/wm.log) and waits until it has announced itself and still
# runs; wm_pid is its process. Some announce themselves before they manage
# windows (openbox leaves a window mapped in that gap unmapped), hence the
# pause after.
start_window_manager()
{
    local name=$1
    shift
    "$@" >"$display_work/wm.log" 2>&1 &
    wm_pid=$!
    display_pids+=("$wm_pid")
    if ! wait_for 'kill -0 $wm_pid && test -n "$(supporting_wm_check)"' ||
        ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "FAILED: $name did not start; it said:" >&2
        cat "$display_work/wm.log" >&2
        return 1
    fi
    sleep 2
}

# start_session_bus [--accessibility]: a session bus of this session's own,
# with accessibility stated in the session's settings (off unless asked):
# the accessibility services the bus starts read it from there.
start_session_bus()
{
    local accessibility=false
    [ "${1:-}" = --accessibility ] && accessibility=true
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<EOF
[org/gnome/desktop/interface]
toolkit-accessibility=$accessibility

[org/gnome/desktop/a11y/applications]
screen-reader-enabled=false
EOF
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$display_work/bus" >"$display_work/bus.log" 2>&1 &
    display_pids+=($!)
    if ! wait_for "test -s '$display_work/bus'" 10; then
        echo "the session bus did not start:" >&2
        cat "$display_work/bus.log" >&2
        return 1
    fi
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$display_work/bus")
    export DBUS_SESSION_BUS_ADDRESS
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
    wait_for "program_window '$title'" 60 || return 1
    window=$(program_window "$title")
    # Framed: most window managers say so; some (i3) never do.
    wait_for "xprop -id $window _NET_FRAME_EXTENTS | grep -q =" 10 || true
}

# program_window TITLE: the first shown window of the program started last
# (program_pid) whose title matches the extended regular expression; fails
# when there is none. By its class (WM_CLASS quistel, which its boxes carry
# too) and its process, never by title alone: a window manager's frame may
# carry the same title (mutter 48's frames are windows of another process).
program_window()
{
    local candidate
    for candidate in $(xdotool search --all --onlyvisible --pid "$program_pid" \
        --class '^quistel$' 2>/dev/null); do
        if xdotool getwindowname "$candidate" 2>/dev/null | grep -qE -- "$1"; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

# start_compositor NAME COMMAND...: starts a compositor, its output in
# display_work/NAME.log, in a folder of its own (display_work/NAME) with
# core dumps allowed, so that where the kernel writes a crashing process's
# core into its working folder, one that crashes leaves it there. One that
# ended before the session did is told of as the session ends, with the
# end of its log and, from such a core, the stack that crashed. Sets
# compositor_pid.
declare -gA compositors=()
start_compositor()
{
    local name=$1
    shift
    mkdir "$display_work/$name"
    (
        cd "$display_work/$name" || exit
        ulimit -c unlimited 2>/dev/null || true
        exec "$@"
    ) >"$display_work/$name.log" 2>&1 &
    compositor_pid=$!
    compositors[$compositor_pid]="$name $(command -v "$1")"
    display_pids+=("$compositor_pid")
}
# Tells of each compositor that no longer runs (stop_display's).
report_compositors()
{
    local pid name program status core
    for pid in "${!compositors[@]}"; do
        kill -0 "$pid" 2>/dev/null && continue
        read -r name program <<<"${compositors[$pid]}"
        wait "$pid" 2>/dev/null
        status=$?
        [ "$status" -gt 128 ] && status="signal $((status - 128)), $(kill -l "$status")"
        echo "--- $name ended before the session did (status $status); the end of its log:"
        tail -n 30 "$display_work/$name.log"
        core=$(ls "$display_work/$name"/core* 2>/dev/null | head -n 1)
        if [ -n "$core" ]; then
            echo "--- its stack, from its core:"
            core_stack "$program" "$core"
        elif [[ $status == signal* ]]; then
            echo "(no core in its folder; the kernel's core pattern: $(cat /proc/sys/kernel/core_pattern))"
        fi
    done
    return 0
}

# start_weston SOCKET OPTION...: weston on the Wayland socket SOCKET, its
# output in display_work/weston-SOCKET.log; waits until the socket is there,
# and fails with the log when it is not.
start_weston()
{
    local socket=$1
    shift
    start_compositor "weston-$socket" weston --socket="$socket" --idle-time=0 "$@"
    if ! wait_for "test -S '$XDG_RUNTIME_DIR/$socket'"; then
        echo "weston did not start:" >&2
        cat "$display_work/weston-$socket.log" >&2
        return 1
    fi
}

# locate_client: finds the window's client area on the screen, in a
# picture of it (display_work/screen.png), as the region of the window's
# face colour, and sets client to "x y", its top left corner: the region's
# bottom left corner less the window's height (a title bar the toolkit draws
# has an icon that holds the colour too, so the region's top is not used).
# Fails while the region is not the window's width.
locate_client()
{
    local box w h x y
    import -window root "$display_work/screen.png" 2>/dev/null || return 1
    box=$(convert "$display_work/screen.png" -fill black +opaque 'srgb(255,224,192)' \
        -format '%@' info: 2>/dev/null)
    IFS='x+' read -r w h x y <<<"$box"
    [ "${w:-0}" -eq 225 ] || return 1
    # shellcheck disable=SC2034 # the caller's
    client="$x $((y + h - 217))"
}

# frames_centred WINDOW BOX: the box's frame is centred on the window's, as
# both are now, within 3 pixels; sets box_dx and box_dy, how far apart.
frames_centred()
{
    local bx by bw bh fx fy fw fh
    read -r fx fy fw fh < <(frame_geometry "$1")
    read -r bx by bw bh < <(frame_geometry "$2")
    box_dx=$((bx + bw / 2 - (fx + fw / 2))) box_dy=$((by + bh / 2 - (fy + fh / 2)))
    test ${box_dx#-} -le 3 -a ${box_dy#-} -le 3
}

# The controls of the program started last, found over AT-SPI by role and
# accessible name (controls.py), wherever the form puts them; the session
# bus must have been started with --accessibility.
#   control ROLE NAME extents|text: "x y width height" on the screen, or its text
#   click_control ROLE NAME: a click at its centre, as a user's
control()
{
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/controls.py" --pid "$program_pid" "$@"
}
click_control()
{
    local extents x y w h
    extents=$(control "$1" "$2" extents) || return 1
    read -r x y w h <<<"$extents"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

# stopped_clock PROGRAM: the environment, one NAME=VALUE a line, that runs
# the program on a clock stopped at 10:00 UTC (stopped_clock_seconds past
# midnight), so that the code it draws at start is known: first_code
# prints it. Timers keep the real monotonic clock; a sanitizer's runtime
# stays the first library loaded.
stopped_clock_seconds=36000
stopped_clock()
{
    local preload lib
    preload=$(ldd "$1" | awk '/lib[at]san/ { print $3 }')
    for lib in /usr/lib/*/faketime/libfaketime.so.1; do preload="${preload:+$preload }$lib"; done
    printf '%s\n' TZ=UTC "FAKETIME=2026-01-01 10:00:00" NO_FAKE_STAT=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "LD_PRELOAD=$preload"
}

# close_window: ends the program open_window started (killed after ten
# seconds deaf to the request).
close_window()
{
    kill "$program_pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
}

# frame_of WINDOW: the window manager's outermost frame window around it
# (the window itself where none frames it).
frame_of()
{
    local w=$1 parent root
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    while :; do
        parent=$(xwininfo -children -id "$w" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -z "$parent" ] || [ "$parent" = "$root" ] && break
        w=$parent
    done
    echo "$w"
}

# frame_geometry WINDOW: "x y width height" of the frame as the user sees
# it: the client area and the borders the window manager states (its frame
# window may hold invisible resize borders too); without that statement
# (i3), the frame window.
frame_geometry()
{
    local geometry extents left right top bottom frame
    geometry=$(xwininfo -id "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    if [ -n "$extents" ]; then
        read -r left right top bottom <<<"$extents"
        echo "$(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry") - left))" \
            "$(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry") - top))" \
            "$(($(sed -n 's/^ *Width: //p' <<<"$geometry") + left + right))" \
            "$(($(sed -n 's/^ *Height: //p' <<<"$geometry") + top + bottom))"
    else
        frame=$(xwininfo -id "$(frame_of "$1")")
        echo "$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$frame")" \
            "$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$frame")" \
            "$(sed -n 's/^ *Width: //p' <<<"$frame")" \
            "$(sed -n 's/^ *Height: //p' <<<"$frame")"
    fi
}
