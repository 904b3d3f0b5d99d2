#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program on Wayland: under a headless compositor it opens its
# window natively and paints it (the first-frame probe reports the frame and
# ends the program), under the app id its desktop entry's name gives.
# Usage: wayland_test.sh path/to/quistel path/to/libfirst_frame_probe.so path/to/ID.desktop
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
source "$(dirname "$0")/../support/display.sh"
program=$1
probe=$2
desktop_entry=$3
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
[ "$failed" -eq 0 ] || cat "$runtime/program.log" "$display_work/weston-quistel-test.log"
finish
