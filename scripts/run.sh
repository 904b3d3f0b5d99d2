#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Installs what building and running need, builds a Release, and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
scripts/build.sh release
exec build/release/app/quistel "$@"
