#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Formatting and static checks of every C++ file of the project; fails on any finding.
# Configures and builds the default preset with the benchmarks, and configures
# the fuzz preset, so that the compile databases cover every file and the
# generated headers exist.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
cmake --preset default -DQUISTEL_BENCHMARKS=ON >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
cmake --preset fuzz >/dev/null
tidy() { xargs -P "$(nproc)" -n 1 clang-tidy -p "$1" --quiet --warnings-as-errors='*' 2>/dev/null; }
# The windows/ folders are Windows-only (Win32 headers): formatted, and
# compiled with the warning flags by scripts/windows.sh, but not tidied here.
git ls-files '*.cpp' ':!tests/fuzz/*' ':!**/windows/*' | tidy build/default
git ls-files 'tests/fuzz/*.cpp' | tidy build/fuzz
echo "lint: clean"
