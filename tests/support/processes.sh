# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Sourced by the session helpers. processes_with NAME=VALUE prints the
# process ids whose environment holds that entry, but for the calling shell's.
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
