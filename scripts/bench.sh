#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Builds and runs the benchmarks: quistel's start-up to its first painted frame
# and its peak memory, alternating with a bare Qt window of the same size, on
# the offscreen platform and under Xvfb; then the micro-benchmarks of the code.
# Usage: scripts/bench.sh [rounds]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
scripts/setup.sh
cmake --preset default -DQUISTEL_BENCHMARKS=ON >/dev/null
cmake --build --preset default
b=build/default
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
run() { "$b/bench/startup_runner" "$b/tests/libfirst_frame_probe.so" "$rounds" \
    "$b/app/quistel" "$b/bench/bare_window"; }

echo "== offscreen platform"
QT_QPA_PLATFORM=offscreen run

echo "== Xvfb, with a window manager"
(
    source tests/support/display.sh
    start_display --wm
    run

    # Instructions from exec to the first painted frame, counted by callgrind:
    # steadier than time, so small changes show.
    echo "== instructions to the first frame (callgrind, Xvfb)"
    count()
    {
        LD_PRELOAD="$b/tests/libfirst_frame_probe.so" valgrind --tool=callgrind \
            --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
    }
    quistel=$(count "$b/app/quistel")
    bare=$(count "$b/bench/bare_window")
    awk -v q="$quistel" -v b="$bare" \
        'BEGIN { printf "quistel %.1f M, bare window %.1f M, ratio %.3f\n", q / 1e6, b / 1e6, q / b }'
)

echo "== verification code"
"$b/bench/core_bench" --benchmark_min_time=0.2 2>&1 | grep -v "^\*\*\*WARNING"
