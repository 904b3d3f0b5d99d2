#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Installs what is missing, builds, and runs the whole test suite; with the
# default preset also builds the Debian package, tests it, and checks that two
# builds of the commit give the same package.
# Usage: scripts/test.sh [preset]   (presets: default, asan, tsan)
#   QUISTEL_REPRODUCIBLE_PROVED=1 leaves the reproducibility check out (CI
#   sets it where another build of the commit has proved it already).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
scripts/setup.sh test
scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
if [ "$preset" = default ]; then
    deb=$(scripts/package.sh)
    bash tests/package/deb_test.sh "$deb"
    # Built again from a clone of the commit, three days later: the same bytes.
    [ -n "${QUISTEL_REPRODUCIBLE_PROVED:-}" ] || bash tests/package/reproducible_test.sh deb "$deb"
fi
