#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Xvfb:
# docs/quistel.png (the window) and docs/about.png (the About box).
# Usage: scripts/screenshot.sh [path/to/quistel]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/app/quistel}
source tests/support/display.sh
start_display 640x480 --wm
"$program" 2>/dev/null &
display_pids+=($!)
title='^ {25}Quistel$'
wait_for "xdotool search --onlyvisible --name '$title'" || { echo "the window did not appear" >&2; exit 1; }
window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
sleep 1
import -frame -window "$window" docs/quistel.png

xdotool mousemove --window "$window" 168 196 click 1
wait_for "xdotool search --onlyvisible --name '^درباره'" || { echo "the About box did not appear" >&2; exit 1; }
sleep 0.5
box=$(xdotool search --onlyvisible --name '^درباره' | head -n 1)
import -frame -window "$box" docs/about.png
echo "wrote docs/quistel.png and docs/about.png"
