#!/usr/bin/env bash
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
title='^ {25}Quistel$'

# shoot OUTPUT ENV...: starts the program, shoots its framed window; sets window.
shoot()
{
    local output=$1
    shift
    env "$@" "$program" 2>/dev/null &
    program_pid=$!
    display_pids+=("$program_pid")
    wait_for "xdotool search --onlyvisible --name '$title'" ||
        { echo "the window did not appear" >&2; exit 1; }
    window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
    sleep 1
    import -frame -window "$window" "$output"
}
stop() { kill "$program_pid"; wait "$program_pid" 2>/dev/null || true; }

shoot docs/quistel.png
xdotool mousemove --window "$window" 168 196 click 1
wait_for "xdotool search --onlyvisible --name '^درباره'" ||
    { echo "the About box did not appear" >&2; exit 1; }
sleep 0.5
box=$(xdotool search --onlyvisible --name '^درباره' | head -n 1)
import -frame -window "$box" docs/about.png
stop

shoot docs/quistel-dark.png QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
stop

echo 'Xft.dpi: 120' | xrdb -merge
shoot docs/quistel-120dpi.png QT_SCALE_FACTOR_ROUNDING_POLICY=Round
stop
xrdb -remove
echo "wrote docs/quistel.png, docs/about.png, docs/quistel-dark.png and docs/quistel-120dpi.png"
