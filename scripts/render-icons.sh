#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Renders the icon's SVG source to the 16 and 32 pixel PNGs, their raw RGBA
# pixels, and the Windows .ico holding both. Run after editing app/icons/quistel.svg; commit the results.
set -euo pipefail
cd "$(dirname "$0")/../app/icons"
for size in 16 32; do
    rsvg-convert --width "$size" --height "$size" quistel.svg --output "quistel-$size.png"
    # Raw RGBA pixels for the window icon: no image decoder to start at launch.
    convert "quistel-$size.png" -depth 8 "RGBA:quistel-$size.rgba"
done
icotool --create --output quistel.ico quistel-16.png quistel-32.png
icotool --list quistel.ico
