#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Builds the Debian package from a stripped Release build:
# build/release/quistel_<version>-1_<arch>.deb, and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/source-date.sh
scripts/setup.sh package
scripts/build.sh release >&2
(cd build/release && cpack -G DEB >&2)
ls build/release/quistel_*.deb
