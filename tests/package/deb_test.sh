#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The Debian package: its control fields, its contents, lintian's verdict, and
# an install into a throwaway root whose program answers --version.
# Usage: deb_test.sh path/to/quistel_*.deb
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
deb=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

field() { dpkg-deb --field "$deb" "$1"; }
# The revision names the Debian release it is built on, this one.
revision=$(
    . /etc/os-release
    if [ "$ID" = debian ] && [ -n "${VERSION_ID:-}" ]; then echo "1~deb${VERSION_ID%%.*}"; else echo 1; fi
)
check "named quistel_1.00-${revision}_<arch>.deb" \
    test "$(basename "$deb")" = "quistel_1.00-${revision}_$(dpkg --print-architecture).deb"
check "Package: quistel" test "$(field Package)" = quistel
check "Version: 1.00-$revision" test "$(field Version)" = "1.00-$revision"
check "Section: utils" test "$(field Section)" = utils
check "Priority: optional" test "$(field Priority)" = optional
check "a maintainer with an address" grep -q '<.*@.*>' <<<"$(field Maintainer)"
check "a homepage" grep -q '^https://' <<<"$(field Homepage)"
check "a synopsis and a long description" test "$(field Description | wc -l)" -gt 2
# Its languages as the window shows them: only the hint and the About text are Persian.
description=$(field Description | tr -s ' \n' '  ')
check "the description: the hint and the About text are Persian" \
    grep -qF 'The hint under the code and the About text are Persian and read right to left' <<<"$description"
check "the description: the captions and messages are English" \
    grep -qF 'the captions and messages are English' <<<"$description"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    # Debian 13 names them for 64-bit time: libqt6core6t64.
    check "Depends names $needed" grep -qE "\b$needed(t64)?\b" <<<"$depends"
done
# X11 users need no Wayland plugin.
check "Depends leaves out qt6-wayland" test -z "$(grep -o 'qt6-wayland' <<<"$depends")"
check "Recommends qt6-wayland and Qt's catalogues" \
    test "$(field Recommends)" = "qt6-wayland, qt6-translations-l10n"
check "Depends resolve on this system" \
    apt-get install --simulate -qq "$(realpath "$deb")" >/dev/null

contents=$(dpkg-deb --contents "$deb")
for path in usr/bin/quistel usr/share/man/man1/quistel.1.gz usr/share/doc/quistel/copyright \
    usr/share/doc/quistel/changelog.Debian.gz usr/share/applications/org.example.quistel.desktop \
    usr/share/metainfo/org.example.quistel.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.example.quistel.svg; do
    check "holds /$path" grep -q " \./$path\$" <<<"$contents"
done
# lintian's notice about running as root aside.
lintian_says=$(lintian --fail-on error "$deb" 2>/dev/null)
check "lintian finds no error" test $? -eq 0
[ -z "$lintian_says" ] || printf 'lintian: %s\n' "$lintian_says"

# Into a throwaway root, with the host's libraries standing for the dependencies.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
check "installs with dpkg into a throwaway root" \
    dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless -i "$deb" >/dev/null 2>&1
check "the program is stripped" grep -q ', stripped' <<<"$(file -L "$root/usr/bin/quistel")"
# It links only the system's libraries: no run path to search first.
check "the program has no RUNPATH or RPATH" \
    test -z "$(readelf -d "$root/usr/bin/quistel" | grep -E 'RUNPATH|RPATH')"
# Qt's core library first, so that start-up's symbol look-ups find it first.
check "QtCore is the first library it needs" \
    test "$(readelf -d "$root/usr/bin/quistel" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | head -n 1)" = libQt6Core.so.6
check "the installed program answers --version" \
    test "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/quistel" --version)" = "quistel 1.00"
check "the manual page formats without warnings" \
    test -z "$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/quistel.1.gz" 2>&1 >/dev/null)"
check "the manual page names every option" \
    grep -q -- '--version' <<<"$(MANWIDTH=80 man -l "$root/usr/share/man/man1/quistel.1.gz" 2>/dev/null)"
check "copyright is machine-readable" \
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/usr/share/doc/quistel/copyright"
for licence in Expat OFL-1.1 bitstream-vera; do
    check "copyright states the $licence licence" \
        grep -q "^License: $licence\$" "$root/usr/share/doc/quistel/copyright"
done
# The package's fields agree with what it installs.
doc=$root/usr/share/doc/quistel
check "Version is the program's, revision $revision" \
    test "$(field Version)" = "$("$root/usr/bin/quistel" --version | sed -n 's/^quistel //p')-$revision"
check "Homepage is the metainfo's" \
    grep -qF "<url type=\"homepage\">$(field Homepage)" \
    "$root/usr/share/metainfo/org.example.quistel.metainfo.xml"
check "Maintainer signed the changelog" \
    grep -qF -- " -- $(field Maintainer)  " <<<"$(gzip -dc "$doc/changelog.Debian.gz")"
check "the changelog's version is the package's" \
    grep -q "^quistel ($(field Version)) " <<<"$(gzip -dc "$doc/changelog.Debian.gz")"
check "dpkg lists it as installed" \
    grep -q 'install ok installed' <<<"$(dpkg --root="$root" -s quistel 2>/dev/null)"
check "removes cleanly" dpkg --root="$root" --force-not-root --force-script-chrootless -r quistel >/dev/null
check "nothing left behind" test -z "$(find "$root" -path "$root/var" -prune -o -type f -print)"

finish
