#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# quistel.exe under Wine, on Xvfb with a window manager: the window as the
# window system sees it, a wrong and the right code typed as read off the
# screen, the message boxes, the keys that do nothing, the ways out, the
# command line, the version record and icon, and the zip. Every wait on Wine
# is bounded. The installer has its own test (installer_test.sh).
# Usage: wine_test.sh BUILD_DIR   (the windows preset's build folder, packaged)
set -uo pipefail
here=$(dirname "$0")
source "$here/../support/check.sh"
source "$here/../support/display.sh"
source "$here/../support/wine_prefix.sh"
source "$here/../support/persian_locale.sh"
source "$here/packaged_files.sh"
build=$(cd "$1" && pwd)
exe=$build/quistel.exe
probe=$build/window_probe.exe
title="                         Quistel" # 25 spaces
about_title="درباره ما..."
work=$display_work
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_display --wm || exit 1

make_wine_prefix

# What window_probe.exe says of a window: "key value" lines.
describe() { timeout 60 wine "$probe" info "$1" 2>/dev/null | tr -d '\r'; }
field() { sed -n "s/^$1 //p" <<<"$2"; }
has_bits() { [[ $1 =~ ^0x[0-9a-fA-F]+$ ]] && (($1 & $2)); }
# off_centre INFO: how far right and down of its work area's centre the
# frame's centre lies, in pixels: "DX DY".
off_centre()
{
    awk '$1 == "frame" { fx = $2 + $4; fy = $3 + $5 }
         $1 == "workarea" { wx = $2 + $4; wy = $3 + $5 }
         END { if (fx != "" && wx != "") printf "%g %g\n", (fx - wx) / 2, (fy - wy) / 2 }' <<<"$1"
}
within_a_pixel() { [ -n "$2" ] && awk -v x="$1" -v y="$2" 'BEGIN { exit !(x * x <= 1 && y * y <= 1) }'; }
# watch_opening, before the program starts: a probe beside it reads the
# frame as soon as the window is visible. check_centred DPI: that frame is
# centred on its work area, and stays where it opened.
watch_opening()
{
    describe "$title" >"$work/opened.txt" &
    opening_probe=$!
}
check_centred()
{
    local opened first later dx dy
    wait "$opening_probe"
    opened=$(cat "$work/opened.txt")
    first=$(field frame "$opened")
    read -r dx dy < <(off_centre "$opened")
    check "at $1 dpi the frame opens centred on the work area, within a pixel (off by $dx, $dy: $first in $(field workarea "$opened"))" \
        within_a_pixel "$dx" "$dy"
    later=$(field frame "$(describe "$title")")
    check "at $1 dpi the frame stays where it opened ($later)" \
        eval "test -n '$first' && test '$later' = '$first'"
}
STYLE_CAPTION=0x00C00000 STYLE_SYSMENU=0x00080000 STYLE_THICKFRAME=0x00040000
STYLE_MINIMIZE=0x00020000 STYLE_MAXIMIZE=0x00010000
EX_TOOLWINDOW=0x00000080 EX_RTLREADING=0x00002000

# Starts the program and finds its X window; the client area's origin in it.
start()
{
    wine "$exe" >"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for "xdotool search --onlyvisible --name '^${title}\$'" 60 || return 1
    window=$(xdotool search --onlyvisible --name "^${title}\$" | head -n 1)
    sleep 1
}
click()
{
    # Client point to X window point: Wine draws the frame inside its X window.
    local geometry w h dx dy
    geometry=$(xwininfo -id "$window")
    w=$(sed -n 's/^ *Width: //p' <<<"$geometry")
    h=$(sed -n 's/^ *Height: //p' <<<"$geometry")
    dx=$(((w - client_w) / 2))
    dy=$((h - client_h - dx))
    xdotool mousemove --window "$window" $((dx + $1 * scale / 96)) $((dy + $2 * scale / 96)) click 1
}
# ended STEP: the program ends within ten seconds, with status 0.
ended()
{
    ended_within 10 "$1" "$program_pid"
    check "$1 with status 0" test $? -eq 0
}

# --- the window at 96 dpi
scale=96
watch_opening
if ! check "the window appears titled 25 spaces and Quistel" start; then
    echo "the program said:"
    cat "$work/program.log"
    finish
    exit 1
fi
check_centred 96
main=$(describe "$title")
read -r client_w client_h < <(field client "$main" | tr x ' ')
check "client area 225 x 217 at 96 dpi (saw ${client_w}x${client_h})" test "${client_w}x${client_h}" = 225x217
style=$(field style "$main")
exstyle=$(field exstyle "$main")
check "a caption and a close box ($style)" eval "has_bits $style $STYLE_CAPTION && has_bits $style $STYLE_SYSMENU"
check "no resize, minimise or maximise box" \
    eval "! has_bits $style $((STYLE_THICKFRAME | STYLE_MINIMIZE | STYLE_MAXIMIZE))"
check "a tool window ($exstyle)" has_bits "$exstyle" $EX_TOOLWINDOW
[ -n "${QUISTEL_SHOTS:-}" ] && import -window root "$QUISTEL_SHOTS/windows.png"

# Enter and Esc do nothing in the window.
xdotool key --window "$window" Return Escape
sleep 1
check "Enter and Esc leave the window as it is, no box opened" \
    eval "kill -0 $program_pid && ! xdotool search --onlyvisible --name '^Error\$' >/dev/null"

# Enter presses the button that has the focus: Tab from the entry to OK,
# Enter, and the empty entry is wrong.
xdotool key --window "$window" Tab Return
check "Enter on the focused OK opens the Error box" \
    wait_for "xdotool search --onlyvisible --name '^Error\$'" 10
xdotool key Return
check "and Enter closes it" wait_for "! xdotool search --onlyvisible --name '^Error\$'" 10
xdotool key --window "$window" shift+Tab

# The code, read off the screen; a wrong entry, then the right one.
code=$(timeout 60 wine "$probe" code "$title" 2>"$work/read.log" | tr -d '\r')
# Enter on the focused Change Code (two Tabs from the entry) draws another.
xdotool key --window "$window" Tab Tab Return
sleep 1
drawn=$(timeout 60 wine "$probe" code "$title" 2>/dev/null | tr -d '\r')
check "Enter on the focused Change Code draws another code ($code, then $drawn)" \
    eval "grep -qE '^[a-zA-Z0-9]{5}\$' <<<'$drawn' && test '$drawn' != '$code'"
code=$drawn
# Enter on the focused About ... (three Tabs) opens the About box.
xdotool key --window "$window" Tab Return
check "Enter on the focused About ... opens the About box" \
    wait_for "xdotool search --onlyvisible --name '^${about_title}\$'" 10
xdotool key Return
wait_for "! xdotool search --onlyvisible --name '^${about_title}\$'" 10
xdotool key --window "$window" shift+Tab shift+Tab shift+Tab
check "the code is read off the screen ($(cat "$work/read.log" | tr -d '\r'))" \
    grep -qE '^[a-zA-Z0-9]{5}$' <<<"$code"
# Wine has no Comic Sans MS: the screen's glyphs are the carried stand-in's.
check "the code is drawn in the carried Quistel Comic" grep -q "in Quistel Comic" "$work/read.log"
# The same letters in the other case: wrong, as case counts.
wrong=$(tr 'a-zA-Z' 'A-Za-z' <<<"$code")
[ "$wrong" = "$code" ] && wrong=a${code:1} # digits only: another first character
enter()
{
    click $((48 + 64)) $((120 + 9))
    xdotool key ctrl+a BackSpace
    xdotool type --delay 30 "$1"
    click $((72 + 40)) $((152 + 12)) # OK
}
# A message box over the window: its icon and reading order (ltr or rtl),
# then Enter must close it.
check_box()
{
    local name=$1 icon=$2 order=$3 info exstyle shows="the $2 icon"
    [ "$icon" = none ] && shows="no icon"
    # On a busy machine the box may take a while after the click.
    wait_for "xdotool search --onlyvisible --name '^${name}\$'" 10
    info=$(describe "$name")
    exstyle=$(field exstyle "$info")
    check "the \"$name\" box is over the window" test "$(field owner "$info")" = "$title"
    check "the \"$name\" box shows $shows" \
        test "$(timeout 60 wine "$probe" icon "$name" 2>/dev/null | tr -d '\r')" = "$icon"
    if [ "$order" = rtl ]; then
        check "the \"$name\" box reads right to left ($exstyle)" has_bits "$exstyle" $EX_RTLREADING
    else
        check "the \"$name\" box reads left to right ($exstyle)" \
            eval "test -n '$exstyle' && ! has_bits '$exstyle' $EX_RTLREADING"
    fi
    xdotool key Return
    check "Enter closes the \"$name\" box" wait_for "! xdotool search --onlyvisible --name '^${name}\$'" 10
}

enter "$wrong"
check_box Error warning ltr
enter "$code"
check_box Good information ltr
click $((128 + 40)) $((184 + 12)) # About ...
check_box "$about_title" none rtl

# Close ends the program with status 0; so does Enter on the focused Close
# (four Tabs from the entry), and the close box.
click $((16 + 40)) $((184 + 12))
ended "Close ends the program"
start
xdotool key --window "$window" Tab Tab Tab Tab Return
ended "Enter on the focused Close ends it"
start
wmctrl -i -c "$window" 2>/dev/null || xdotool key --window "$window" alt+F4
ended "the close box ends it"

# --- at 120 dpi
wine_step 60 "120 dpi is set" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f
settle "120 dpi is set"
watch_opening
start
check_centred 120
read -r w120 h120 < <(field client "$(describe "$title")" | tr x ' ')
check "client area 281 x 271 at 120 dpi (saw ${w120}x${h120})" test "${w120}x${h120}" = 281x271
kill "$program_pid" 2>/dev/null
end_wine
wine_step 60 "96 dpi is set again" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f

# --- the About box's lines at 96, 144 and 192 dpi, Wine's fonts listed as
# Windows lists its own: five lines of text, each clear of the next.
# The bands of rows with text in a box's white panel, above its buttons:
# "count gap gap ...", the gaps in blank rows.
text_bands()
{
    local panel
    # The panel ends at the first row whose left edge is not white.
    panel=$(convert "$1" -crop 1x+1+0 +repage -threshold 99% -negate txt:- 2>/dev/null |
        awk -F'[,:]' 'NR > 1 && /#FFFFFF|white/ { print $2; exit }')
    [ -n "$panel" ] || panel=$(identify -format %h "$1")
    convert "$1" -crop "x${panel}+0+0" +repage -colorspace gray -threshold 50% -negate \
        -scale "1x${panel}!" -threshold 0 txt:- 2>/dev/null |
        awk 'NR > 1 {
                ink = /#FFFFFF|white|gray\(255\)/
                if (ink && !prev && ++bands > 1) gaps = gaps " " gap
                if (!ink) gap = prev ? 1 : gap + 1
                prev = ink
            }
            END { print bands + 0 gaps }'
}
for dpi in 96 144 192; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
    wineserver -w
    start
    # From the entry, three Tabs to About ...
    xdotool key --window "$window" Tab Tab Tab Return
    if wait_for "xdotool search --onlyvisible --name '^${about_title}\$'" 10; then
        sleep 1 # drawn
        import -window "$(xdotool search --onlyvisible --name "^${about_title}\$" | head -n 1)" \
            "$work/about-$dpi.png"
        read -r bands gaps < <(text_bands "$work/about-$dpi.png")
        # Lines that meet make one band of two.
        check "at $dpi dpi the About box shows five lines, each clear of the next ($bands bands, gaps $gaps)" \
            test "$bands" -eq 5
        [ -z "${QUISTEL_SHOTS:-}" ] || cp "$work/about-$dpi.png" "$QUISTEL_SHOTS/"
    else
        check "at $dpi dpi the About box opens" false
    fi
    kill "$program_pid" 2>/dev/null
    wineserver -k
done
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1

# --- in Persian: Wine takes the display language from the Unix locale,
# compiled here as the machine may not have it. The Error box titled in
# Persian and read right to left; the window mirrored: Close at the right,
# where About ... is in English.
locales=$work/locales
check "the Persian locale is compiled" persian_locale "$locales"
error_fa="خطا"
# Bash warns of a locale it cannot set itself; Wine finds it by LOCPATH.
if LOCPATH=$locales LC_ALL=fa_IR.UTF-8 start 2>/dev/null; then
    [ -n "${QUISTEL_SHOTS:-}" ] && import -window root "$QUISTEL_SHOTS/windows-fa.png"
    click $((72 + 40)) $((152 + 12)) # OK, the entry empty
    wait_for "xdotool search --onlyvisible --name '^${error_fa}\$'" 10
    [ -n "${QUISTEL_SHOTS:-}" ] && import -window root "$QUISTEL_SHOTS/windows-fa-error.png"
    check_box "$error_fa" warning rtl
    click $((128 + 40)) $((184 + 12)) # Close, mirrored
    ended "in Persian, Close is at the right and ends the program"
else
    check "in Persian the window appears" false
fi
end_wine

# --- the command line
check "--version answers" test "$(timeout 60 wine "$exe" --version 2>/dev/null | tr -d '\r')" = "quistel 1.00"
timeout 60 wine "$exe" --bogus >/dev/null 2>&1
check "a refused command line exits 2" test $? -eq 2
# Windows' own switch for help.
for switch in '/?' '-?'; do
    check "$switch prints the help" \
        grep -q '^Usage: quistel' <<<"$(timeout 60 wine "$exe" "$switch" 2>/dev/null | tr -d '\r')"
done

# --- one file: the system's DLLs only, no Qt's and no MinGW's
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
check "the exe imports system DLLs only ($(wc -l <<<"$imports") of them)" \
    eval "test -n \"\$imports\" && ! grep -qiE '^(qt6|libstdc|libgcc|libwinpthread)' <<<\"\$imports\""

# --- the version record and the icon, read from the file
mkdir -p "$work/resources"
wrestool -x --raw --type=16 "$exe" >"$work/resources/version.bin" 2>/dev/null
check "the version record says 1.00" grep -q "1.00" < <(strings -el "$work/resources/version.bin")
wrestool -x --type=group_icon "$exe" -o "$work/resources/icon.ico" 2>/dev/null
check "the icon is in the file" test -s "$work/resources/icon.ico"

# --- the zip
zip=$(ls "$build"/quistel-*-win64.zip)
listing=$(unzip -l "$zip")
readme=$(unzip -p "$zip" quistel-1.00-win64/README.txt | tr -d '\r')
for file in "${packaged_files[@]}"; do
    check "the zip holds $file" grep -q "quistel-1.00-win64/$file\$" <<<"$listing"
done
# The read-me names each licence, the Qt parts by their folder, and says
# how to relink the program with another Qt.
for file in "${packaged_files[@]}"; do
    [[ $file == LICENSES/* && $file != LICENSES/*/* ]] || continue
    check "the read-me names ${file//\//\\}" grep -qF -- "${file//\//\\}" <<<"$readme"
done
check "the read-me names LICENSES\\Qt\\" grep -qF -- 'LICENSES\Qt\' <<<"$readme"
check "the read-me says how to relink with another Qt" grep -qi 'relink' <<<"$readme"

finish
