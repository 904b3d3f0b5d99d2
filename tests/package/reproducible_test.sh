#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Two builds of the checkout's commit give the same bytes: one from a shallow
# clone, the other from a full clone at a longer path, built three days
# later by the clock (libfaketime). Compares what the build script prints.
# Usage: reproducible_test.sh deb|windows [source folder]
#   deb:     scripts/package.sh, the Debian package
#   windows: scripts/windows.sh, quistel.exe, the zip and the installer
#            (Qt for Windows from the cache both share)
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
kind=$1
source=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
case $kind in
deb) build=(scripts/package.sh) ;;
windows) build=(scripts/windows.sh) ;;
*)
    echo "usage: $0 deb|windows [source folder]" >&2
    exit 2
    ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q --depth 1 "file://$source" "$work/first" || exit 1
git clone -q --no-hardlinks "$source" "$work/a/much/longer/path/second" || exit 1
git -C "$work/a/much/longer/path/second" -c advice.detachedHead=false checkout -q "$(git -C "$work/first" rev-parse HEAD)"

# made FOLDER [WRAPPER...]: builds there; prints the files made, with their full paths.
made()
{
    (cd "$1" && "${@:2}" "${build[@]}" 2>"$1.log") | sed "s|^\([^/]\)|$1/\1|" &&
        [ "${PIPESTATUS[0]}" -eq 0 ] || {
        tail -n 30 "$1.log" >&2
        return 1
    }
}
first=$(made "$work/first") || exit 1
# fontconfig's cache must not be rewritten under the fake clock.
second=$(made "$work/a/much/longer/path/second" env NO_FAKE_STAT=1 faketime -f '+3d') || exit 1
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
