# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Sourced by the tests under Wine, after display.sh and check.sh:
# make_wine_prefix makes a fresh prefix at $WINEPREFIX with Wine's own fonts
# installed as Windows installs fonts: copied into the Fonts folder and
# listed in the registry, where programs that read the list (Qt 6.8's font
# database) find them. Debian's Wine does not load them from where Debian
# puts them. Every wait on Wine is bounded: a step not done in time fails,
# naming what still runs, and every process of the prefix is ended, as it is
# when the test exits.

# Wine's own services, left out where a step names what still runs.
session_services='^(wineserver(64)?|services|explorer|winedevice|plugplay|svchost|rpcss|conhost)(\.exe)?$'

# Every process of the prefix ends, its wineserver included.
end_wine()
{
    timeout 30 wineserver -k 2>/dev/null
    timeout 30 wineserver -w 2>/dev/null
    return 0
}
trap 'end_wine; stop_display' EXIT

# wine_step SECONDS STEP ARGS...: wine ARGS (its output to wine.log in the
# session's folder), waited for within the seconds as ended_within does;
# past them the prefix's processes are ended.
wine_step()
{
    local status
    wine "${@:3}" >>"$display_work/wine.log" 2>&1 &
    ended_within "$1" "$2" $!
    status=$?
    [ $status -ne 124 ] || end_wine
    return $status
}

# settle STEP: waits for the prefix's programs to end (a minute at most).
settle()
{
    bounded 60 "$1, the prefix's programs end" wineserver -w
    [ $? -ne 124 ] || end_wine
}

make_wine_prefix()
{
    local font family list=$WINEPREFIX.fonts.reg
    wine_step 300 "the prefix is made" wineboot -i
    settle "the prefix is made"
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
    wine_step 60 "the fonts are listed" regedit /S "$(timeout 60 winepath -w "$list")"
    settle "the fonts are listed"
}
