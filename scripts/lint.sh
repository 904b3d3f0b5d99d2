#!/usr/bin/env bash
# Formatting and static checks of every C++ file of the project; fails on any finding.
# Configures and builds the default preset with the benchmarks, so that
# compile_commands.json covers every file and the generated headers exist.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
cmake --preset default -DQUISTEL_BENCHMARKS=ON >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
mapfile -t units < <(git ls-files '*.cpp')
printf '%s\n' "${units[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p build/default --quiet --warnings-as-errors='*' 2>/dev/null
echo "lint: clean"
