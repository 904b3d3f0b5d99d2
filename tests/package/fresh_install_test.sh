#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The package installed with apt on a fresh Debian 12 and a fresh Debian 13
# (scripts/debian-root.sh), both at once, each checked by installed_test.sh.
# Needs root (sudo is used otherwise) and the archive.
# Usage: fresh_install_test.sh path/to/quistel_*.deb [release...]
#   (default releases: bookworm trixie)
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
shift
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(bookworm trixie)
# The releases side by side: each mostly waits on the archive and on dpkg.
# What the roots need is installed first, once, not by both at a time.
"$here/scripts/setup.sh" roots
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for release in "${releases[@]}"; do
    "$here/scripts/debian-root.sh" --file "$deb" "$release" \
        bash tests/package/installed_test.sh "/ci/in/$(basename "$deb")" >"$logs/$release" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!releases[@]}"; do
    wait "${pids[$i]}" || status=1
    echo "--- $(basename "$deb") on a fresh ${releases[$i]}"
    cat "$logs/${releases[$i]}"
done
exit "$status"
