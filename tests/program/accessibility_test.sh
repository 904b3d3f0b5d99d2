#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program as a screen reader finds it over AT-SPI, on its own
# session bus: names, the entry's labels, and a new code announced.
# Usage: accessibility_test.sh path/to/quistel
set -uo pipefail
here=$(dirname "$0")
source "$here/../support/check.sh"
source "$here/../support/display.sh"
program=$1
start_display --wm || exit 1
# Qt joins the accessibility bus only when a screen reader is said to be on.
start_session_bus --accessibility || exit 1
"$program" >"$display_work/program.log" 2>&1 &
display_pids+=($!)
/usr/bin/python3 "$here/accessibility_probe.py"
status=$?
[ $status -eq 0 ] || cat "$display_work/program.log"
exit $status
