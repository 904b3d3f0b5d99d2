#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Takes the README's screenshots from the real program under Xvfb and openbox:
# docs/quistel.png (the window), docs/about.png (the About box),
# docs/quistel-dark.png (a dark GTK theme) and docs/quistel-120dpi.png
# (120 dpi from X resources, with a rounding scale policy); and the Persian
# UI's window, Error, Good and About boxes at 96 and 120 dpi, light and dark,
# into build/screenshots/fa, the README's of them copied to docs/.
# Usage: scripts/screenshot.sh [path/to/quistel]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/app/quistel}
source tests/support/display.sh
start_display 640x480 --wm
# The code is read where a screen reader reads it, for the Good box.
start_session_bus --accessibility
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
# shoot_persian NAME ENV...: the Persian window and its three boxes, each
# opened from the keyboard as a user would: Error for the empty entry, Good
# for the code, About.
shoot_persian()
{
    local name=$1 shots=build/screenshots/fa code
    shift
    mkdir -p "$shots"
    shoot "$shots/quistel-$name.png" LANGUAGE=fa LANG=fa_IR.UTF-8 "$@"
    box_shot()
    {
        wait_for "program_window '^$1\$'" || { echo "the $1 box did not appear" >&2; exit 1; }
        sleep 0.5
        import -frame -window "$(program_window "^$1\$")" "$shots/$2-$name.png"
        xdotool key Return
        wait_for "! program_window '^$1\$'"
    }
    xdotool key --window "$window" Tab Return # OK, the entry empty
    box_shot خطا error
    code=$(/usr/bin/python3 -c '
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app and app.name == "quistel":
        for node in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "label"):
            if len(node.name.split()) == 5:
                print(node.name.replace(" ", ""))
                break
')
    xdotool key --window "$window" shift+Tab
    xdotool type --window "$window" "$code"
    xdotool key --window "$window" Tab Return
    box_shot خوب good
    xdotool key --window "$window" Tab Tab Return # About ... from OK
    box_shot 'درباره ما...' about
    close_window
}
shoot_persian 96dpi
shoot_persian 96dpi-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
echo 'Xft.dpi: 120' | xrdb -merge
shoot_persian 120dpi QT_SCALE_FACTOR_ROUNDING_POLICY=Round
shoot_persian 120dpi-dark QT_SCALE_FACTOR_ROUNDING_POLICY=Round QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
xrdb -remove
cp build/screenshots/fa/quistel-96dpi.png docs/quistel-fa.png
cp build/screenshots/fa/quistel-96dpi-dark.png docs/quistel-fa-dark.png
cp build/screenshots/fa/quistel-120dpi.png docs/quistel-fa-120dpi.png
cp build/screenshots/fa/error-96dpi.png docs/error-fa.png
cp build/screenshots/fa/good-96dpi.png docs/good-fa.png
echo "wrote docs/quistel.png, docs/about.png, docs/quistel-dark.png docs/quistel-120dpi.png, docs/quistel-fa.png, docs/quistel-fa-dark.png, docs/quistel-fa-120dpi.png, docs/error-fa.png and docs/good-fa.png"
