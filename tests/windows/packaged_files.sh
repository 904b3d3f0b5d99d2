# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# What the zip and the installed folder hold: the program, its read-me, and
# the licences of all quistel.exe contains: its own, its fonts', the Qt
# linked into it (LGPL-3.0, whose text is additional permissions on the
# GPL-3.0's), of each third-party part of that Qt (LICENSES/Qt/) and of
# the MinGW-w64 runtime linked in.
# Sourced by wine_test.sh and installer_test.sh.
packaged_files=(
    quistel.exe README.txt
    LICENSES/MIT.txt LICENSES/OFL-1.1.txt LICENSES/Bitstream-Vera.txt
    LICENSES/LGPL-3.0-only.txt LICENSES/GPL-3.0-only.txt LICENSES/MinGW-w64.txt
)
for part in zlib libpng FreeType HarfBuzz PCRE2 double-conversion TinyCBOR easing \
    hash-functions Unicode smooth-scaling X-Consortium WebGradients Qt-entry-point; do
    packaged_files+=("LICENSES/Qt/$part.txt")
done
