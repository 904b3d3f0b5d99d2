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

# --- what the files say of the program agrees with the program itself
program=$(basename "$(find "$root/bin" -type f -perm -u+x | head -n 1)")
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/$program" --version | sed -n 's/^quistel //p')
desktop=$root/share/applications/$id.desktop
metainfo=$root/share/metainfo/$id.metainfo.xml
entry() { sed -n "s/^$1=//p" "$desktop"; }
tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo" | head -n 1; }
manual=$(gzip -dc "$root/share/man/man1/quistel.1.gz")
read -r _ _ _ man_date _ man_version _ <<<"$(grep '^\.TH ' <<<"$manual" | tr -d '"')"
release_date=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$metainfo")
check "the program answers its version ($version)" test "$version" = 1.00
check "desktop entry: Exec starts the installed program" \
    test "$(entry Exec | cut -d' ' -f1)" = "$program"
check "desktop entry: named Quistel, as the window's title" test "$(entry Name)" = Quistel
check "desktop entry: an application, not for a terminal" \
    test "$(entry Type) $(entry Terminal)" = "Application false"
check "desktop entry: shown in menus" test -z "$(entry NoDisplay)$(entry Hidden)"
check "desktop entry: its icon is installed" \
    test -n "$(find "$root/share/icons/hicolor" -name "$(entry Icon).*")"
check "metainfo: its id is the desktop entry's" test "$(tag id)" = "$id"
check "metainfo: named as the desktop entry" test "$(tag name)" = "$(entry Name)"
check "metainfo: provides the installed program" test "$(tag binary)" = "$program"
description=$(tr -s ' \n' '  ' <"$metainfo")
check "metainfo: the hint and the About text are Persian" \
    grep -qF 'The hint under the code and the About text are Persian and read right to left' <<<"$description"
check "metainfo: the captions and messages are English" \
    grep -qF 'the captions and messages are English' <<<"$description"
check "metainfo: its release is the program's version" \
    grep -q "<release version=\"$version\"" "$metainfo"
check "manual page: its header carries the program's version" \
    test "$man_version" = "$version"
check "manual page: dated as the release ($man_date, $release_date)" \
    test -n "$release_date" -a "$man_date" = "$release_date"
check "manual page: names the program" grep -q "^$program \\\\- " <<<"$manual"
changelog=$(gzip -dc "$root/share/doc/quistel/changelog.Debian.gz")
check "changelog: its first entry is this version" \
    grep -qE "^quistel \\($version-1(~deb[0-9]+)?\\) " <<<"$(head -n 1 <<<"$changelog")"
check "changelog: dated as the release" \
    test "$(date -u -d "$(sed -n 's/^ -- .*>  //p' <<<"$changelog" | head -n 1)" +%F)" = "$release_date"
copyright=$root/share/doc/quistel/copyright
check "copyright: names the program upstream" \
    test "$(sed -n 's/^Upstream-Name: //p' "$copyright")" = quistel
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
for file in $(sed -n 's/^Files: //p' "$copyright" | tr ' ' '\n' | grep -v '^\*$'); do
    check "copyright: $file is in the sources" test -f "$source_dir/$file"
done
for font in "$source_dir"/platform/fonts/*.ttf; do
    check "copyright: states who made $(basename "$font")" \
        grep -q "^Files: .*platform/fonts/$(basename "$font")" "$copyright"
done

finish
