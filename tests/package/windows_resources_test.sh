#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The Windows version record reads back as the program's, 1.00 by the
# quistel team, from the resource script (compiled here) or from a built
# exe (the program, the installer); the icon holds the sizes Windows shows.
# Usage: windows_resources_test.sh FILE...   (quistel.rc, an .exe, quistel.ico)
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windres=x86_64-w64-mingw32-windres
include=/usr/share/mingw-w64/include
for file in "$@"; do
    name=$(basename "$file")
    case $file in
    *.ico)
        check "$name holds 16 and 32 pixels" \
            test "$(icotool --list "$file" | grep -Ec -- '--width=(16|32) ')" -eq 2
        continue
        ;;
    *.rc)
        # The host preprocessor stands in for the MinGW compiler: tell it
        # what a Windows resource compiler would.
        check "$name compiles" \
            "$windres" --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED --preprocessor-arg=-D_WIN32 \
            --preprocessor-arg="-I$include" -i "$file" -o "$work/resources.res" -O res
        "$windres" -i "$work/resources.res" -O rc >"$work/back.rc" 2>&1
        ;;
    *) "$windres" -i "$file" -O rc >"$work/back.rc" 2>&1 ;;
    esac
    # what|the line of the record that says it
    while IFS='|' read -r what line; do
        check "$name: $what" grep -Eq "$line" "$work/back.rc"
    done <<'ROWS'
FILEVERSION 1,0,0,0|^ *FILEVERSION 1, *0, *0, *0$
PRODUCTVERSION 1,0,0,0|^ *PRODUCTVERSION 1, *0, *0, *0$
"FileVersion" "1.00"|VALUE "FileVersion", "1\.00"$
"ProductVersion" "1.00"|VALUE "ProductVersion", "1\.00"$
"ProductName" "Quistel"|VALUE "ProductName", "Quistel"$
"CompanyName" "The quistel team"|VALUE "CompanyName", "The quistel team"$
in US English, as Windows reads it first|BLOCK "040904b0"
an application icon|/\* Type: group icon|RT_GROUP_ICON
ROWS
done

finish
