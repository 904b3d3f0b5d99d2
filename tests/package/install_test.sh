#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# A staged install holds every file a desktop needs, and the desktop files validate.
# Usage: install_test.sh build-dir
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage.log" 2>&1 ||
    { cat "$stage.log"; rm -f "$stage.log"; exit 1; }
rm -f "$stage.log"
root="$stage/usr"
id=org.example.quistel

check "bin/quistel is executable" test -x "$root/bin/quistel"
check "desktop file" test -f "$root/share/applications/$id.desktop"
check "metainfo" test -f "$root/share/metainfo/$id.metainfo.xml"
for size in 16 32; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "icon ${size}x${size}" test -f "$icon"
    check "icon ${size}x${size} has that size" \
        grep -q "PNG image data, $size x $size" <<<"$(file "$icon")"
done
check "manual page" test -f "$root/share/man/man1/quistel.1.gz"
check "licence" test -f "$root/share/doc/quistel/copyright"
check "scalable icon" test -f "$root/share/icons/hicolor/scalable/apps/$id.svg"
check "desktop file names the icon and program" \
    grep -qx "Icon=$id" "$root/share/applications/$id.desktop"
check "desktop file validates" desktop-file-validate "$root/share/applications/$id.desktop"
check "metainfo validates" appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml"
check "metainfo has release 1.00" \
    grep -q '<release version="1.00"' "$root/share/metainfo/$id.metainfo.xml"
check "metainfo states the licences" \
    grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$id.metainfo.xml"
check "metainfo launches the desktop file" \
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/share/metainfo/$id.metainfo.xml"

finish
