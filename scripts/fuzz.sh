#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Builds the fuzz target and runs it for a bounded time (default 60 s) from the
# committed corpus; new inputs go to a scratch folder, not into the repository.
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/build.sh fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/fuzz/tests/fuzz/verification_code_fuzz -max_total_time="$seconds" -print_final_stats=1 \
    "$scratch" tests/fuzz/corpus
