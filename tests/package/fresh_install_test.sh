#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The package installed with apt on a fresh Debian 12 and a fresh Debian 13
# (scripts/debian-root.sh), each checked by installed_test.sh. Needs root
# (sudo is used otherwise) and the archive.
# Usage: fresh_install_test.sh path/to/quistel_*.deb [release...]
#   (default releases: bookworm trixie)
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
shift
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(bookworm trixie)
status=0
for release in "${releases[@]}"; do
    echo "--- $(basename "$deb") on a fresh $release"
    "$here/scripts/debian-root.sh" --file "$deb" "$release" \
        bash tests/package/installed_test.sh "/ci/in/$(basename "$deb")" || status=1
done
exit "$status"
