# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Sourced by the build scripts: every build of a commit carries the commit's
# time wherever a time goes into what it makes (the resources, the archive
# members, the staged files), so that two builds of it are byte-identical.
# A SOURCE_DATE_EPOCH already set is kept; outside a git checkout nothing is set.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")/.." log -1 --format=%ct 2>/dev/null) &&
        [ -n "$SOURCE_DATE_EPOCH" ]; then
        export SOURCE_DATE_EPOCH
    else
        unset SOURCE_DATE_EPOCH
    fi
fi
