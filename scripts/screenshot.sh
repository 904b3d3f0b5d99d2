#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Xvfb:
# docs/quistel.png (the window) and docs/about.png (the About box).
# Usage: scripts/screenshot.sh [path/to/quistel]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/app/quistel}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox >/dev/null 2>&1 &
sleep 1
"$program" 2>/dev/null &
title='^ {25}Quistel$'
for _ in $(seq 100); do xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 && break; sleep 0.1; done
window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
sleep 1
import -frame -window "$window" docs/quistel.png

xdotool mousemove --window "$window" 168 196 click 1
for _ in $(seq 50); do xdotool search --onlyvisible --name '^درباره' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
box=$(xdotool search --onlyvisible --name '^درباره' | head -n 1)
import -frame -window "$box" docs/about.png
echo "wrote docs/quistel.png and docs/about.png"
