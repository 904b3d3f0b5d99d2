#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Runs a test in a process namespace of its own where the system grants one
# (as root, or through a user namespace): it sees no process but its own, so
# programs that refuse to run twice (a screen reader) do not meet another
# run's, and everything it started ends with it, even when it is killed.
# Elsewhere it runs as it is, and its own clean-up has to do. In a chroot
# (a fresh Debian root) / is no mount point, whose propagation cannot be
# changed, so there the new /proc is mounted with the propagation left as it
# is (the root's mounts are private already).
# Usage: isolated.sh COMMAND...
set -u
for namespaces in "--pid" "--pid --propagation unchanged" "--user --map-current-user --pid"; do
    # shellcheck disable=SC2086 # the options are words
    if unshare $namespaces --fork --mount-proc --kill-child true 2>/dev/null; then
        exec unshare $namespaces --fork --mount-proc --kill-child -- "$@"
    fi
done
exec "$@"
