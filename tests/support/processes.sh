# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Sourced by the session helpers. processes_with NAME=VALUE prints the
# process ids whose environment holds that entry, but for the calling shell's.
# x_display_record and remove_x_display keep the record of an X display's
# files and remove them by it. print_stacks shows what a process waits for.
processes_with()
{
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
        tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "$1" && echo "$pid"
    done
    return 0
}

# x_display_record N: "N LOCK SOCKET", each file of X display N (its lock
# file, its socket) named by inode and time of change, "-" where it is not
# there. An X server killed in a PID namespace leaves both, its lock naming a
# process the rest of the system cannot see; by this record they are removed
# after it, and never the files another server has since made for N.
x_display_record()
{
    local file id ids=()
    for file in "/tmp/.X$1-lock" "/tmp/.X11-unix/X$1"; do
        id=$(stat -c '%i:%.9Y' "$file" 2>/dev/null) || id=-
        ids+=("$id")
    done
    echo "$1 ${ids[*]}"
}

# remove_x_display N LOCK SOCKET: removes those of display N's files that are
# still the ones recorded, and names each one removed.
remove_x_display()
{
    local file id recorded
    for file in "/tmp/.X$1-lock" "/tmp/.X11-unix/X$1"; do
        shift
        recorded=$1
        id=$(stat -c '%i:%.9Y' "$file" 2>/dev/null) || continue
        [ "$id" = "$recorded" ] && rm -f "$file" && echo "$file"
    done
    return 0
}

# print_stacks PID...: the stack of every thread of each process, as gdb
# attached to it sees them, for a failure's output: what a process that
# does not end waits for.
print_stacks()
{
    local pid
    if ! command -v gdb >/dev/null; then
        echo "(no stacks: gdb is not installed)"
        return 0
    fi
    for pid in "$@"; do
        [ -r "/proc/$pid/cmdline" ] || continue
        echo "--- the threads of $(tr '\0' ' ' <"/proc/$pid/cmdline" | cut -c 1-160)($pid):"
        # From the first thread on: before it, gdb's notes on attaching.
        timeout 60 gdb -nx -batch -iex 'set debuginfod enabled off' -p "$pid" \
            -ex 'thread apply all bt' </dev/null 2>&1 |
            sed -n '/^Thread [0-9]/,$ { /^\[Inferior/d; /^$/d; p }'
    done
    return 0
}
