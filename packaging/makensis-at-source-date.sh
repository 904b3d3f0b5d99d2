#!/bin/sh
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# makensis for CPack: the files CPack writes beside the installer's script
# at every packaging (the options page among them) first get the time
# SOURCE_DATE_EPOCH names, where it is set, since makensis keeps each file's
# time in the installer.
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    for argument in "$@"; do
        case $argument in
        *.nsi) find "$(dirname "$argument")" -maxdepth 1 -type f \
            -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} + ;;
        esac
    done
fi
exec makensis "$@"
