# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Sourced by the tests under Wine: make_wine_prefix makes a fresh prefix at
# $WINEPREFIX with Wine's own fonts installed as Windows installs fonts:
# copied into the Fonts folder and listed in the registry, where programs
# that read the list (Qt 6.8's font database) find them. Debian's Wine does
# not load them from where Debian puts them.
make_wine_prefix()
{
    local font family list=$WINEPREFIX.fonts.reg
    wineboot -i >"$WINEPREFIX.wineboot.log" 2>&1
    wineserver -w
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\r\n'
        for font in /usr/share/wine/fonts/*.ttf; do
            cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
            family=$(fc-scan --format '%{fullname[0]}' "$font" 2>/dev/null | head -n 1)
            [ -n "$family" ] && printf '"%s (TrueType)"="%s"\r\n' "$family" "$(basename "$font")"
        done
        cp /usr/share/wine/fonts/*.fon "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
    } >"$list"
    wine regedit /S "$(winepath -w "$list")" >/dev/null 2>&1
    wineserver -w
}
