#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "quistel: no display found; run it on a desktop, or without one: xvfb-run build/default/app/quistel" >&2
    exit 1
fi
exec build/default/app/quistel
