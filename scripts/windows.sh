#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Builds quistel.exe for 64-bit Windows and packages it: installs what is
# missing, builds Qt for Windows once from Debian's own source package into a
# cache outside the work tree (one folder per recipe, so a changed recipe
# builds afresh and nothing stale is used), cross-builds the program against
# it, then makes the zip and the installer.
#
# The Qt inside the exe is Debian 13's (6.8, a long-term release, with
# Debian's patches), built with Debian 13's Qt as host tools. On another
# release the build runs in a fresh Debian 13 root (scripts/debian-root.sh)
# that sees this checkout, uncommitted changes included, and the cache.
# Prints the paths of quistel.exe, the zip and the installer, one per line.
# Usage: scripts/windows.sh        (QUISTEL_CACHE: the cache, default ~/.cache/quistel)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/source-date.sh
cache=${QUISTEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quistel}
qt_release=trixie

# What the Wine tests need is installed on the machine, whichever release
# builds (QUISTEL_BUILD_ONLY: not in the build root, nor where the caller
# installs it, as CI does).
[ -n "${QUISTEL_BUILD_ONLY:-}" ] || scripts/setup.sh windows >&2
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != "$qt_release" ]; then
    mkdir -p "$cache" build/windows
    inner=(env QUISTEL_CACHE=/ci/cache QUISTEL_BUILD_ONLY=1 ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH})
    # A build under a faked clock (the reproducibility check) is faked inside too.
    [ -z "${FAKETIME:-}" ] || inner+=(NO_FAKE_STAT=1 faketime -f "$FAKETIME")
    scripts/debian-root.sh --bind "$cache:/ci/cache" --bind "$root:/ci/work" "$qt_release" \
        bash -c 'cd /ci/work && scripts/setup.sh cross >&2 && exec "$@"' windows \
        "${inner[@]}" scripts/windows.sh | sed "s|^/ci/work/|$root/|"
    exit "${PIPESTATUS[0]}"
fi
scripts/setup.sh cross >&2

# --- Qt for Windows: static, release, only what the program uses.
qt_options=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -static -release -optimize-size -no-opengl -no-dbus -no-icu
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
    # Debian's tarball has no src/3rdparty/wintab
    -no-feature-tabletevent
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-testlib -no-feature-xml -no-feature-qmake
    # What the program never touches. It shows labels, buttons, a line edit,
    # a text box and message boxes; the Windows styles it draws them in (the
    # Vista and Windows 11 ones, one plugin) name most other widgets and read
    # the application's style sheet, so those stay. It reads no image file
    # but the PNGs of Qt's own cursors, and keeps no dates, files or
    # processes. The Direct2D platform plugin is never linked.
    -no-feature-style-fusion -no-feature-completer -no-feature-datetimeedit
    -no-feature-calendarwidget -no-feature-textbrowser -no-feature-splashscreen
    -no-feature-splitter -no-feature-formlayout -no-feature-lcdnumber
    -no-feature-fontcombobox -no-feature-toolbox -no-feature-buttongroup
    -no-feature-dockwidget -no-feature-mdiarea -no-feature-statusbar -no-feature-menubar
    -no-feature-progressbar -no-feature-dial -no-feature-syntaxhighlighter
    -no-feature-rubberband -no-feature-statustip -no-feature-sizegrip
    -no-feature-keysequenceedit -no-feature-scroller -no-feature-whatsthis
    -no-feature-undoview -no-feature-colordialog -no-feature-filedialog
    -no-feature-fontdialog -no-feature-progressdialog -no-feature-errormessage
    -no-feature-wizard -no-feature-datawidgetmapper -no-feature-columnview
    -no-feature-imageformatplugin -no-feature-gif -no-feature-ico -no-feature-jpeg
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-picture -no-feature-pdf -no-feature-textodfwriter
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-raster-64bit -no-feature-raster-fp
    -no-feature-desktopservices -no-feature-multiprocess -no-feature-systemtrayicon
    -no-feature-filesystemmodel -no-feature-undocommand -no-feature-undostack
    -no-feature-undogroup -no-feature-mimetype -no-feature-mimetype-database
    -no-feature-xmlstream -no-feature-xmlstreamreader -no-feature-xmlstreamwriter
    -no-feature-process -no-feature-filesystemwatcher
    -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-timezone -no-feature-datetimeparser
    -no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-islamiccivilcalendar
    -no-feature-direct2d1_1 -no-feature-sha3-fast
    # Windows checks no indirect branch targets: CET's end-branch marks are
    # dead bytes there.
    -no-feature-intelcet
    -nomake examples -nomake tests
    # Debian's own Qt of the same version provides the host tools
    -qt-host-path /usr
)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# Small changes to Qt's source that leave out what the exe never runs.
qt_patch=$root/packaging/windows/qt6-base.patch
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$( (
    echo "$qt_version"
    printf '%s\n' "${qt_options[@]}"
    cat "$toolchain" "$qt_patch"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
) | sha256sum | cut -c1-16)
qt=$cache/qt-windows-$key
if [ ! -f "$qt/.complete" ]; then
    echo "Building Qt $qt_version for Windows into $qt" >&2
    work=$cache/qt-windows-$key.work
    rm -rf "$work" "$qt"
    mkdir -p "$work/src" "$work/build"
    started=$SECONDS mark=$SECONDS phases=
    # phase NAME: the seconds since the step before, for the line at the end
    phase() { phases+="${phases:+, }$1 $((SECONDS - mark)) s" && mark=$SECONDS; }
    (cd "$work/src" && apt-get source -q "qt6-base=$qt_version" >&2)
    source_dir=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    patch -d "$source_dir" -p1 --forward --quiet <"$qt_patch" >&2
    phase source
    cd "$work/build"
    "$source_dir/configure" -prefix "$qt" "${qt_options[@]}" -- \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" >&2
    phase configure
    cmake --build . --parallel "$(nproc)" >&2
    phase build
    cmake --install . >&2
    phase install
    cd "$root"
    echo "Qt for Windows built in $((SECONDS - started)) s on $(nproc) cores ($phases)" >&2
    touch "$qt/.complete"
    rm -rf "$work"
fi

# --- the program and its packages
export QUISTEL_WINDOWS_QT=$qt
werror=OFF
[ -n "${CI:-}" ] && werror=ON # in CI warnings are errors, as in scripts/build.sh
# Afresh: a configuration made against another recipe's Qt would keep using it.
# The read-me names the Qt source package the exe's Qt is built from.
cmake --fresh --preset windows -DCMAKE_COMPILE_WARNING_AS_ERROR="$werror" \
    -DQUISTEL_QT_SOURCE_VERSION="$qt_version" >&2
cmake --build --preset windows >&2
(cd build/windows && cpack -G "ZIP;NSIS" >&2)
echo "$root/build/windows/quistel.exe"
ls "$root"/build/windows/quistel-*-win64.zip
ls "$root"/build/windows/quistel-*-win64.exe
