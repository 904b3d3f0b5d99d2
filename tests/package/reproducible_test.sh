#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Two builds of the checkout's commit give the same bytes: one from a full
# clone, the other from a shallow clone at a longer path, built three days
# later by the clock (libfaketime). Compares what the build script prints.
# Given the files the build script has just made in the checkout itself, and
# the checkout holding its commit unchanged, that build is the first: the
# commit is not built once more for it.
# Usage: reproducible_test.sh deb|windows [FILE...]
#   deb:     scripts/package.sh, the Debian package
#   windows: scripts/windows.sh, quistel.exe, the zip and the installer
#            (Qt for Windows from the cache both share)
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
kind=$1
shift
source=$(cd "$(dirname "$0")/../.." && pwd)
case $kind in
deb) build=(scripts/package.sh) ;;
windows) build=(scripts/windows.sh) ;;
*)
    echo "usage: $0 deb|windows [FILE...]" >&2
    exit 2
    ;;
esac
# On the checkout's file system, beside its build: the package's
# Installed-Size counts the folders' sizes, which differ between file
# systems (CPack's sum; tmpfs and ext4 gave 342 and 409 KiB).
mkdir -p "$source/build"
work=$(mktemp -d "$source/build/reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
second_folder=$work/a/much/longer/path/second
git clone -q --depth 1 "file://$source" "$second_folder" || exit 1

# made FOLDER [WRAPPER...]: builds there; prints the files made, with their full paths.
made()
{
    (cd "$1" && "${@:2}" "${build[@]}" 2>"$1.log") | sed "s|^\([^/]\)|$1/\1|" &&
        [ "${PIPESTATUS[0]}" -eq 0 ] || {
        tail -n 30 "$1.log" >&2
        return 1
    }
}
if [ $# -gt 0 ] && [ -z "$(git -C "$source" status --porcelain)" ]; then
    echo "the first build: the checkout's own, of $(git -C "$source" rev-parse --short HEAD)"
    first=$(realpath "$@") || exit 1
else
    git clone -q --no-hardlinks "$source" "$work/first" || exit 1
    git -C "$work/first" -c advice.detachedHead=false checkout -q "$(git -C "$second_folder" rev-parse HEAD)"
    first=$(made "$work/first") || exit 1
fi
# fontconfig's cache must not be rewritten under the fake clock.
second=$(made "$second_folder" env NO_FAKE_STAT=1 faketime -f '+3d') || exit 1
check "both builds made the same files ($(wc -l <<<"$first") of them)" \
    test "$(xargs -n 1 basename <<<"$first")" = "$(xargs -n 1 basename <<<"$second")"
paste <(echo "$first") <(echo "$second") | while IFS=$'\t' read -r one other; do
    if cmp -s "$one" "$other"; then
        echo "ok: $(basename "$one") is byte-identical ($(stat -c %s "$one") bytes)"
    else
        echo "FAILED: $(basename "$one") differs: $(stat -c %s "$one") against $(stat -c %s "$other") bytes"
        cmp -l "$one" "$other" | head -n 5
        exit 1
    fi
done
status=$?
[ $status -eq 0 ] || failed=$((failed + 1))
finish
