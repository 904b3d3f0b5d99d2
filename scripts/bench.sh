#!/usr/bin/env bash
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
run() { "$b/bench/startup_runner" "$b/bench/libfirst_frame_probe.so" "$rounds" \
    "$b/app/quistel" "$b/bench/bare_window"; }

echo "== offscreen platform"
QT_QPA_PLATFORM=offscreen run

echo "== Xvfb"
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")" DBUS_SESSION_BUS_ADDRESS=disabled: run

echo "== verification code"
"$b/bench/core_bench" --benchmark_min_time=0.2 2>&1 | grep -v "^\*\*\*WARNING"
