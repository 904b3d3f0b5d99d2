# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# persian_locale FOLDER: compiles fa_IR.UTF-8, which the machine may not
# have, into FOLDER; programs started with LOCPATH=FOLDER find it (Wine
# takes its display language from it, Python its locale).
persian_locale()
{
    mkdir -p "$1"
    localedef -i fa_IR -f UTF-8 "$1/fa_IR.UTF-8" 2>/dev/null
    if [ ! -d "$1/fa_IR.UTF-8" ]; then
        echo "FAILED: the Persian locale could not be compiled (localedef, from locales)"
        return 1
    fi
}
