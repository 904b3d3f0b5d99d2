#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program on Wayland: under a headless compositor it opens its
# window natively and paints it (the first-frame probe reports the frame and
# ends the program), under the app id its desktop entry's name gives; and a
# box, then the window, hidden while the toolkit handles the answer to their
# last frame (the late-frame probe holds that up), go as asked, the program
# unharmed.
# Usage: wayland_test.sh path/to/quistel path/to/libfirst_frame_probe.so
#        path/to/ID.desktop path/to/liblate_frame_probe.so
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
source "$(dirname "$0")/../support/display.sh"
program=$1
probe=$2
desktop_entry=$3
late_frame_probe=$4
runtime=$XDG_RUNTIME_DIR
check "compositor is up" start_weston quistel-test --backend=headless-backend.so

env -u DISPLAY WAYLAND_DISPLAY=quistel-test QT_QPA_PLATFORM=wayland \
    DBUS_SESSION_BUS_ADDRESS=disabled: LD_PRELOAD="$probe" WAYLAND_DEBUG=client \
    "$program" >"$runtime/program.out" 2>"$runtime/program.log" &
ended_within 60 "the program paints and ends" $!
status=$?
check "painted its window on Wayland" grep -q '^first-frame-ns [0-9]' "$runtime/program.out"
check "ended with exit status 0" test "$status" -eq 0
# What the compositor matches the window to its desktop entry by.
app_ids=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$runtime/program.log" | sort -u)
check "its app id ($app_ids) names its desktop entry" \
    test "$app_ids" = "$(basename "$desktop_entry" .desktop)"

env -u DISPLAY WAYLAND_DISPLAY=quistel-test QT_QPA_PLATFORM=wayland \
    DBUS_SESSION_BUS_ADDRESS=disabled: LD_PRELOAD="$late_frame_probe" \
    "$program" >"$runtime/late.out" 2>"$runtime/late.log" &
ended_within 60 "hidden as a frame is answered, the box and then the window go" $!
status=$?
check "both hides came while the answer was in handling" \
    grep -q 'in handling: 2$' "$runtime/late.out"
check "the program ended with exit status 0 (not $status)" test "$status" -eq 0
[ "$failed" -eq 0 ] || cat "$runtime/program.log" "$runtime/late.out" "$runtime/late.log" \
    "$display_work/weston-quistel-test.log"
finish
