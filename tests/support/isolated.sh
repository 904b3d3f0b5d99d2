#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Runs a test in a process namespace of its own where the system grants one
# (as root, or through a user namespace): it sees no process but its own, so
# programs that refuse to run twice (a screen reader) do not meet another
# run's, and everything it started ends with it, even when it is killed.
# Elsewhere it runs as it is, and its own clean-up has to do.
# Usage: isolated.sh COMMAND...
set -u
for namespaces in "--pid" "--user --map-current-user --pid"; do
    # shellcheck disable=SC2086 # the options are words
    if unshare $namespaces --fork --mount-proc --kill-child true 2>/dev/null; then
        exec unshare $namespaces --fork --mount-proc --kill-child -- "$@"
    fi
done
exec "$@"
