#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Runs a test program on an X server of its own with openbox managing it,
# on Qt's X11 platform, and ends both after it.
# Usage: under_x_server.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
source "$(dirname "$0")/../support/display.sh"
start_display --wm || exit 1
QT_QPA_PLATFORM=xcb "$@"
