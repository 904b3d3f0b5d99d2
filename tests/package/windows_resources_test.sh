#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The Windows resource script compiles, and the version record reads back as 1.00.
# Usage: windows_resources_test.sh path/to/quistel.rc path/to/quistel.ico
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
rc=$1
ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windres=x86_64-w64-mingw32-windres
include=/usr/share/mingw-w64/include
# The host preprocessor stands in for the MinGW compiler: tell it what a
# Windows resource compiler would.
check "resource script compiles" \
    "$windres" --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED --preprocessor-arg=-D_WIN32 \
    --preprocessor-arg="-I$include" -i "$rc" -o "$work/quistel.res" -O res
"$windres" -i "$work/quistel.res" -O rc >"$work/back.rc" 2>&1
check "FILEVERSION 1,0,0,0" grep -Eq '^ *FILEVERSION 1, *0, *0, *0$' "$work/back.rc"
check "PRODUCTVERSION 1,0,0,0" grep -Eq '^ *PRODUCTVERSION 1, *0, *0, *0$' "$work/back.rc"
check '"FileVersion" "1.00"' grep -q 'VALUE "FileVersion", "1.00"' "$work/back.rc"
check '"ProductVersion" "1.00"' grep -q 'VALUE "ProductVersion", "1.00"' "$work/back.rc"
check "an application icon" grep -q 'RT_GROUP_ICON' "$work/back.rc"
check "the icon holds 16 and 32 pixels" \
    test "$(icotool --list "$ico" | grep -Ec -- '--width=(16|32) ')" -eq 2

finish
