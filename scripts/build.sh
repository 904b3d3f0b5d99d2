#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Configures and builds one preset (default: "default"). In CI warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/source-date.sh
preset=${1:-default}
shift || true
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
