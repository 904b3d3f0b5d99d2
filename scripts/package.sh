#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Builds the Debian package from a stripped Release build:
# build/release/quistel_<version>-1~deb<release>_<arch>.deb, and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/source-date.sh
scripts/setup.sh package
scripts/build.sh release >&2
# Only this build's package is left to print, none of an earlier revision.
rm -f build/release/quistel_*.deb
(cd build/release && cpack -G DEB >&2)
ls build/release/quistel_*.deb
