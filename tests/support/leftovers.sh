#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Run after the suite's session tests: fails, naming them, while any process
# that one of them started still runs, or while an X server of theirs has
# left its lock file or socket in /tmp (an X server finds no free display
# once some fifty are there). Each process carries QUISTEL_SUITE=FOLDER in
# its environment, inherited from its test; the displays their servers took
# are listed in FOLDER/x-displays (display.sh's note_x_displays). Files left
# behind are removed once named, so that the next run starts clean.
# Usage: leftovers.sh FOLDER
set -u
source "$(dirname "$0")/processes.sh"
marker="QUISTEL_SUITE=$1"
displays=$1/x-displays
left() { processes_with "$marker"; }
status=0
# A process killed with its namespace takes a moment to go.
for _ in $(seq 50); do
    [ -z "$(left)" ] && break
    sleep 0.1
done
if [ -n "$(left)" ]; then
    echo "FAILED: still running after the session tests:"
    for pid in $(left); do ps -o pid=,args= -p "$pid"; done
    status=1
else
    echo "ok: nothing the session tests started still runs"
fi
files=
if [ -f "$displays" ]; then
    # shellcheck disable=SC2086 # a record's words
    files=$(while read -r record; do remove_x_display $record; done <"$displays")
    rm -f "$displays"
fi
if [ -n "$files" ]; then
    echo "FAILED: X servers of the session tests left (removed now):"
    echo "$files"
    status=1
else
    echo "ok: the session tests' X servers left no lock file or socket in /tmp"
fi
exit $status
