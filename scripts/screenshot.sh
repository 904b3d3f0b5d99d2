#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Takes the README's screenshots from the real program under Xvfb and openbox:
# docs/quistel.png (the window), docs/about.png (the About box),
# docs/quistel-dark.png (a dark GTK theme) and docs/quistel-120dpi.png
# (120 dpi from X resources, with a rounding scale policy).
# Usage: scripts/screenshot.sh [path/to/quistel]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/app/quistel}
source tests/support/display.sh
start_display 640x480 --wm
title='^ *Quistel$' # openbox: without the leading spaces

# shoot OUTPUT ENV...: opens the program's window with the environment given
# and shoots it with its frame.
shoot()
{
    local output=$1
    shift
    open_window "$title" env "$@" "$program" || { echo "the window did not appear" >&2; exit 1; }
    sleep 1 # the first paint
    import -frame -window "$window" "$output"
}

shoot docs/quistel.png
xdotool mousemove --window "$window" 168 196 click 1
wait_for "program_window '^درباره'" ||
    { echo "the About box did not appear" >&2; exit 1; }
sleep 0.5
box=$(program_window '^درباره')
import -frame -window "$box" docs/about.png
close_window

shoot docs/quistel-dark.png QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
close_window

echo 'Xft.dpi: 120' | xrdb -merge
shoot docs/quistel-120dpi.png QT_SCALE_FACTOR_ROUNDING_POLICY=Round
close_window
xrdb -remove
echo "wrote docs/quistel.png, docs/about.png, docs/quistel-dark.png and docs/quistel-120dpi.png"
