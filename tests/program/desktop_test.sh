#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program on desktops unlike ours: a dark GTK theme, and a font
# resolution of 120 dpi set through X resources with a rounding scale policy.
# Usage: desktop_test.sh path/to/quistel path/to/caption_contrast
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
source "$(dirname "$0")/../support/display.sh"
program=$1
contrast=$2
work=$display_work
title='^ *Quistel$' # openbox: without the leading spaces

start_display --wm || exit 1

# at_least VALUE MINIMUM: the decimal VALUE is MINIMUM or more.
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }

# open_with ENV...: opens the program's window with the environment given.
open_with()
{
    open_window "$title" env "$@" "$program" || return 1
    sleep 1 # the first paint
}

# --- a dark theme: Adwaita dark through Qt's GTK platform theme
check "window opens under the dark theme" \
    open_with QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
import -window "$window" "$work/dark.png"
# The buttons' inner faces, away from their bevels; the code display; the hint.
buttons=("OK|76,156,73,17" "Change Code|76,92,73,17" "About ...|132,188,73,17" "Close|20,188,73,17")
for row in "${buttons[@]}"; do
    name=${row%%|*}
    ratio=$("$contrast" "$work/dark.png" "${row#*|}")
    check "dark theme: \"$name\" reads at 4.5 : 1 or more (saw $ratio)" \
        at_least "$ratio" 4.5
done
ratio=$("$contrast" "$work/dark.png" 12,12,201,41)
check "dark theme: the code reads on the theme's own colours (saw $ratio)" \
    at_least "$ratio" 4.5
face=$(convert "$work/dark.png" -format '%[pixel:p{14,14}]' info:)
check "dark theme: the code display follows the theme's dark face ($face)" \
    awk -v f="$face" 'BEGIN { n = split(f, c, /[(),]/); exit !(c[2] + c[3] + c[4] < 3 * 128) }'
close_window

# --- 120 dpi from X resources, rounded scale: the window grows with its fonts
echo 'Xft.dpi: 120' | xrdb -merge
check "window opens at 120 dpi" open_with QT_SCALE_FACTOR_ROUNDING_POLICY=Round
geometry=$(xwininfo -id "$window")
size="$(sed -n 's/^ *Width: //p' <<<"$geometry") x $(sed -n 's/^ *Height: //p' <<<"$geometry")"
check "120 dpi: client area 281 x 271 (saw $size)" test "$size" = "281 x 271"
# Centred at the size it has: across exactly, and down within the title bar
# the window manager adds above the client area.
x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
dx=$((x + 281 / 2 - 1024 / 2))
dy=$((y + 271 / 2 - 768 / 2))
check "120 dpi: centred across (off by $dx)" test ${dx#-} -le 4
check "120 dpi: centred down (off by $dy)" test ${dy#-} -le 30
import -window "$window" "$work/120dpi.png"
close_window
xrdb -remove

[ -n "${QUISTEL_KEEP_SCREENSHOTS:-}" ] && cp "$work"/*.png "$QUISTEL_KEEP_SCREENSHOTS"/
finish
