#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

"""Writes the notices of the third-party parts of Qt that quistel.exe
contains (packaging/windows/qt-licenses/LICENSE-*.txt) from a Qt source
tree: each part's name, copyright and licence from its qt_attribution.json,
then its licence text as the source carries it. The parts are those the
exe's link map shows linked in from the static Qt of scripts/windows.sh;
a changed recipe needs that list checked again.

Usage: qt-notices.py QT_SOURCE_DIR   (e.g. from apt-get source qt6-base)
"""
import json
import os
import re
import sys

src = sys.argv[1]
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'qt-licenses')
def attr(d, id_):
    e = json.loads(open(f'{src}/{d}/qt_attribution.json').read(), strict=False)
    for x in (e if isinstance(e, list) else [e]):
        if x['Id'] == id_:
            return x
    raise KeyError(id_)
def read(p):
    return open(f'{src}/{p}', encoding='utf-8').read().replace('\r\n', '\n').strip('\n') + '\n'
def rights(x):
    c = x.get('Copyright')
    c = c if isinstance(c, list) else [c]
    return '\n'.join(l.strip() for l in '\n'.join(c).split('\n')) + '\n'
def part(d, id_, where, text, name=None):
    x = attr(d, id_)
    head = f"{name or x['Name']}"
    if x.get('Version'): head += f", version {x['Version']}" if not x['Version'][0].isalnum() or len(x['Version']) < 12 else f" ({x['Version'][:12]})"
    head += '\n' + f"{where}\n"
    if x.get('Homepage'): head += x['Homepage'] + '\n'
    return head + f"Licence: {x['LicenseId']}\n\n" + rights(x) + '\n' + text
rule = '\n' + '-' * 72 + '\n\n'
intro = ('The Qt inside quistel.exe (Qt {v}, linked statically) contains this code.\n'
         'Its copyright notice and licence follow, as the Qt source carries them.\n\n')
v = re.search(r'QT_REPO_MODULE_VERSION "([^"]+)"', open(f'{src}/.cmake.conf').read()).group(1)
files = {
 'zlib': [part('src/3rdparty/zlib', 'zlib', 'Qt\'s bundled zlib, used by QtCore, QtGui and FreeType', read('src/3rdparty/zlib/LICENSE'))],
 'libpng': [part('src/3rdparty/libpng', 'libpng', 'Qt\'s bundled libpng, used by QtGui', read('src/3rdparty/libpng/LICENSE'))],
 'FreeType': [part('src/3rdparty/freetype', 'freetype', 'Qt\'s bundled FreeType, used by QtGui; the FreeType License (FTL) is the one chosen', read('src/3rdparty/freetype/LICENSE.txt')),
              part('src/3rdparty/freetype', 'freetype-bdf', 'FreeType\'s BDF driver', read('src/3rdparty/freetype/BDF-LICENSE.txt')),
              part('src/3rdparty/freetype', 'freetype-pcf', 'FreeType\'s PCF driver', read('src/3rdparty/freetype/PCF-LICENSE.txt')),
              part('src/gui/painting', 'grayraster', 'In QtGui (qgrayraster.c); the FreeType License (FTL) is the one chosen', 'Under the FreeType licence above.\n')],
 'HarfBuzz': [part('src/3rdparty/harfbuzz-ng', 'harfbuzz-ng', 'Qt\'s bundled HarfBuzz, used by QtGui', read('src/3rdparty/harfbuzz-ng/COPYING'))],
 'PCRE2': [part('src/3rdparty/pcre2', 'pcre2', 'Qt\'s bundled PCRE2, used by QtCore, without its just-in-time compiler', read('src/3rdparty/pcre2/LICENCE'))],
 'double-conversion': [part('src/3rdparty/double-conversion', 'doubleconversion', 'In QtCore', read('src/3rdparty/double-conversion/LICENSE'), 'double-conversion: ' + attr('src/3rdparty/double-conversion', 'doubleconversion')['Name'])],
 'TinyCBOR': [part('src/3rdparty/tinycbor', 'tinycbor', 'In QtCore', read('src/3rdparty/tinycbor/LICENSE'))],
 'easing': [part('src/3rdparty/easing', 'easing', 'In QtCore (QEasingCurve)', read('src/3rdparty/easing/LICENSE'))],
 'hash-functions': [
   part('src/3rdparty/siphash', 'siphash', 'In QtCore (QHash)', 'Under the CC0-1.0 text at the end of this file.\n'),
   part('src/3rdparty/blake2', 'blake2', 'In QtCore (QCryptographicHash); CC0-1.0 is the one chosen', 'Under the CC0-1.0 text at the end of this file.\n'),
   part('src/3rdparty/md4', 'md4', 'In QtCore (QCryptographicHash)', 'In the public domain, as its source says:\n\n' + read('src/3rdparty/md4/md4.cpp').split('*/')[0].replace('/*\n', '') ),
   part('src/3rdparty/md5', 'md5', 'In QtCore (QCryptographicHash)', 'In the public domain, as its source says:\n\n' + read('src/3rdparty/md5/md5.cpp').split('*/')[0].replace('/*\n', '')),
   part('src/3rdparty/sha1', 'sha1', 'In QtCore (QCryptographicHash)', read('LICENSES/LicenseRef-SHA1-Public-Domain.txt')),
   part('src/3rdparty/rfc6234', 'rfc6234', 'In QtCore (QCryptographicHash)', read('src/3rdparty/rfc6234/LICENSE'), 'Secure Hash Algorithms SHA-224, SHA-256, SHA-384 and SHA-512 (RFC 6234)'),
   part('src/3rdparty/sha3', 'sha3_keccak', 'In QtCore (QCryptographicHash)', 'Under the CC0-1.0 text at the end of this file.\n'),
   part('src/3rdparty/sha3', 'sha3_endian', 'In QtCore (QCryptographicHash)', read('src/3rdparty/sha3/BRG_ENDIAN_LICENSE')),
   'CC0-1.0, for SipHash, BLAKE2 and Keccak above:\n\n' + read('src/3rdparty/sha3/CC0_LICENSE')],
 'Unicode': [part('src/corelib/text', 'unicode-character-database', 'Data in QtCore (QChar, QString)', read('LICENSES/Unicode-DFS-2016.txt')),
             part('src/corelib/text', 'unicode-cldr', 'Data in QtCore (QLocale)', read('LICENSES/Unicode-3.0.txt'))],
 'smooth-scaling': [part('src/gui/painting', 'smooth-scaling-algorithm', 'In QtGui (qimagescale.cpp)', read('src/gui/painting/QIMAGETRANSFORM_LICENSE.txt'))],
 'X-Consortium': [part('src/gui/painting', 'xserverhelper', 'In QtGui (qregion.cpp): region arithmetic from the X server', read('src/gui/painting/XCONSORTIUM_LICENSE.txt'))],
 'WebGradients': [part('util/gradientgen', 'webgradients', 'Data in QtGui (QGradient\'s presets)', read('util/gradientgen/WEBGRADIENTS_LICENSE.txt'))],
}
files['Qt-entry-point'] = ["Qt's entry point for Windows programs\nIn QtEntryPoint (qtentrypoint_win.cpp), which starts quistel.exe\nLicence: BSD-3-Clause\n\n"
    + read('src/entrypoint/qtentrypoint_win.cpp').split('\n')[0].lstrip('/ ') + '\n\n' + read('LICENSES/BSD-3-Clause.txt').split('\n', 2)[2]]
for name, parts in files.items():
    with open(f'{out}/LICENSE-{name}.txt', 'w', encoding='utf-8') as f:
        f.write(intro.format(v=v) + rule.join(parts))
