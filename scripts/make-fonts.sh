#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Remakes the fonts the program carries (platform/fonts/) from Debian's font
# packages, and copies their licences beside them. Run after changing the
# texts the window draws; commit the results.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh fonts
/usr/bin/python3 scripts/make-fonts.py ui/main_window.ui platform/fonts 2> >(grep -v '^FFTM NOT subset' >&2)
# The tests' Latin-only font, so that no test needs a font package to configure.
mkdir -p tests/support/fonts
/usr/bin/python3 scripts/make-fonts.py --test-font tests/support/fonts/QuistelLatinTest-Regular.ttf \
    2> >(grep -v '^FFTM NOT subset' >&2)

# The licence paragraphs of Debian's copyright files, unfolded.
licence()
{
    sed -n "/^License: $2\$/,/^\$/p" "$1" | tail -n +2 | sed 's/^ //; s/^\.$//'
}
{
    echo "Quistel Comic is a subset of Comic Neue Italic, renamed."
    echo "Copyright 2014-2016 Craig Rozynski, 2014 Hrant Papazian, 2016 Brandon Schoech"
    echo
    licence /usr/share/doc/fonts-comic-neue/copyright SIL-OFL-1.1
} >platform/fonts/OFL-1.1.txt
{
    echo "Quistel Latin Test is a subset of Comic Neue Regular, renamed, for the tests."
    tail -n +2 platform/fonts/OFL-1.1.txt
} >tests/support/fonts/OFL-1.1.txt
{
    echo "Quistel Sans is a subset of DejaVu Sans and DejaVu Sans Bold, renamed."
    echo "Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved."
    echo "Bitstream Vera is a trademark of Bitstream, Inc. DejaVu changes are in public domain."
    echo
    licence /usr/share/doc/fonts-dejavu-core/copyright bitstream-vera
} >platform/fonts/LICENSE-DejaVu.txt
echo "wrote platform/fonts"
