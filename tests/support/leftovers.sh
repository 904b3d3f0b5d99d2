#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Run after the suite's session tests: fails, naming them, while any process
# that one of them started still runs. Each carries QUISTEL_SUITE=FOLDER in
# its environment, inherited from its test.
# Usage: leftovers.sh FOLDER
set -u
source "$(dirname "$0")/processes.sh"
marker="QUISTEL_SUITE=$1"
left() { processes_with "$marker"; }
# A process killed with its namespace takes a moment to go.
for _ in $(seq 50); do
    [ -z "$(left)" ] && { echo "ok: nothing the session tests started still runs"; exit 0; }
    sleep 0.1
done
echo "FAILED: still running after the session tests:"
for pid in $(left); do ps -o pid=,args= -p "$pid"; done
exit 1
