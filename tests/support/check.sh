# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Sourced by the shell tests: named checks, counted, and the closing line.
passed=0
failed=0

# check WHAT COMMAND...: runs the command and reports it as WHAT; fails as
# the command does, so that later checks can depend on it.
check()
{
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
        return 1
    fi
}

# Prints the tally and fails when any check did.
finish()
{
    echo "$passed passed, $failed failed"
    test "$failed" -eq 0
}
