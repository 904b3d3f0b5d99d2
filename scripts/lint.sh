#!/usr/bin/env bash
# Formatting and static checks of the project's own C++ sources; fails on any finding.
# Needs a configured default build (for compile_commands.json).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
mapfile -t units < <(git ls-files 'core/*.cpp' 'platform/*.cpp' 'ui/*.cpp' 'app/*.cpp')
printf '%s\n' "${units[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p build/default --quiet --warnings-as-errors='*' 2>/dev/null
echo "lint: clean"
