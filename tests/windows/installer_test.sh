#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The installer and the uninstaller under Wine, in Wine's virtual desktop
# (which draws frames and routes keys as Windows does): what they do while
# the program runs (silently, and answered Cancel and then Retry), an
# install that fails for want of space, a reinstall into another folder, the
# entry among the installed programs, and the uninstall. Each run of the
# installer or the uninstaller is bounded: one not done in time fails,
# naming what still runs, and the test goes on without it.
# Usage: installer_test.sh BUILD_DIR   (the windows preset's build folder, packaged)
set -uo pipefail
here=$(dirname "$0")
source "$here/../support/check.sh"
source "$here/../support/display.sh"
source "$here/../support/wine_prefix.sh"
source "$here/../support/persian_locale.sh"
source "$here/packaged_files.sh"
build=$(cd "$1" && pwd)
installer=$(ls "$build"/quistel-*-win64.exe)
probe=$build/window_probe.exe
title="                         Quistel" # 25 spaces
setup_title="Quistel Setup*" # its pages add to the title
work=$display_work
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# No window manager: the virtual desktop is one.
start_display || exit 1

make_wine_prefix
# Every program of this prefix runs in the one virtual desktop.
wine_step 60 "the virtual desktop is set" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
wine_step 60 "its size is set" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f
settle "the virtual desktop is set"

# A run of the installer or the uninstaller takes seconds; one not done
# within a minute waits on something that will not come (a question asked
# of nobody, in a silent run).
bound=60
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\quistel'
default_dir="$WINEPREFIX/drive_c/Program Files/quistel"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"

has_bits() { [[ $1 =~ ^0x[0-9a-fA-F]+$ ]] && (($1 & $2)); }
EX_RTLREADING=0x00002000 EX_LAYOUTRTL=0x00400000
# The language the installer is started in (an env command), none for the
# machine's.
speaks=()
# The texts of a visible window's controls (waits up to 30 s for it).
texts() { timeout 60 wine "$probe" texts "$1" 2>/dev/null | tr -d '\r'; }
entry() { timeout 60 wine reg query "$key" 2>/dev/null | tr -d '\r'; }
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$2"; }
# A command line run as a deployment script runs it: from a batch file,
# whose status is the line's.
run_line()
{
    printf '@%s\r\nexit /b %%errorlevel%%\r\n' "$2" >"$WINEPREFIX/drive_c/line.cmd"
    wine_step $bound "$1" cmd /c 'C:\line.cmd'
}
# The uninstaller's copies in the temporary folder.
temp_copies() { find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name '~nsu*' 2>/dev/null; }
# All an installation is: its files and their bytes, its entry, its shortcuts.
state()
{
    (cd "$1" 2>/dev/null && find . -type f -exec md5sum {} + | sort -k 2)
    entry
    (cd "$start_menu" 2>/dev/null && find . -iname '*.lnk' | sort)
}
# Keys typed into a window of the given title, made the active one first as
# a user does: a click on its caption.
press()
{
    local frame
    read -r _ left top right _ < <(timeout 60 wine "$probe" info "$1" 2>/dev/null | tr -d '\r' | grep '^frame ')
    [ -n "${right:-}" ] || return 1
    xdotool mousemove $(((left + right) / 2)) $((top + 8)) click 1
    sleep 0.3
    xdotool key --delay 100 "${@:2}"
}
start_program()
{
    wine "$1/quistel.exe" >"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for "timeout 30 wine '$probe' info '$title' | grep -q client" 60
}
# A run in the background, and its status once it ends (STEP names it
# should it not end within the bound).
run_installer()
{
    "${speaks[@]}" wine "$installer" "$@" >/dev/null 2>&1 &
    installer_pid=$!
}
installer_status()
{
    local status
    ended_within $bound "$1" "$installer_pid"
    status=$?
    [ $status -ne 124 ] || end_wine
    return $status
}

# --- a first install, silently
wine_step $bound "a silent install" "$installer" /S
check "a silent install succeeds" test $? -eq 0
settle "a silent install"
for file in "${packaged_files[@]}"; do
    check "and puts $file in Program Files" test -s "$default_dir/$file"
done
installed=$(state "$default_dir")

# --- the entry
e=$(entry)
# value name|what it holds
while IFS='|' read -r name expected; do
    check "the entry's $name is $expected" test "$(value "$name" "$e")" = "$expected"
done <<'ROWS'
DisplayName|Quistel
DisplayVersion|1.00
Publisher|The quistel team
DisplayIcon|C:\Program Files\quistel\quistel.exe
InstallLocation|C:\Program Files\quistel
UninstallString|"C:\Program Files\quistel\Uninstall.exe"
QuietUninstallString|cmd.exe /d /c ""C:\Program Files\quistel\Uninstall.exe" /S _?=C:\Program Files\quistel& if not errorlevel 1 (del "C:\Program Files\quistel\Uninstall.exe" & rd "C:\Program Files\quistel")"
ROWS
quiet=$(value QuietUninstallString "$e")
check "the README gives the entry's silent uninstall" grep -qF -- "$quiet" "$here/../../README.md"
check "it links the home page" grep -q '^https://' <<<"$(value URLInfoAbout "$e")"
check "it offers no modify and no repair" \
    eval "test $(($(value NoModify "$e"))) -eq 1 && test $(($(value NoRepair "$e"))) -eq 1"
estimated=$(value EstimatedSize "$e")
installed_kib=$(du -sk --apparent-size "$default_dir" | cut -f1)
# Within a tenth: the folder also holds the uninstaller.
check "its size, ${estimated:-none} KiB for ${installed_kib} KiB installed" \
    eval "test -n '$estimated' && test $((estimated)) -gt $((installed_kib * 9 / 10)) && test $((estimated)) -le $((installed_kib * 11 / 10))"
check "a Start-menu folder named Quistel, the program's shortcut and the uninstaller's in it" \
    eval "test -f '$start_menu/Quistel/Quistel.lnk' && test -f '$start_menu/Quistel/Uninstall.lnk'"
check "the installer's version record" bash "$here/../package/windows_resources_test.sh" "$installer"

# --- while the program runs
if ! start_program "$default_dir"; then
    echo "FAILED: the installed program's window appears; it said:"
    cat "$work/program.log"
    finish
    exit 1
fi
wine_step $bound "a silent install while the program runs" "$installer" /S
check "a silent install while the program runs fails with status 2 (status $?)" test $? -eq 2
check "and leaves the installation as it was: files, entry, shortcuts" \
    test "$(state "$default_dir")" = "$installed"
check "and no file set aside" eval "! find '$default_dir' -name '*.previous' | grep -q ."
# The entry's silent uninstall, as a deployment script runs it.
run_line "the entry's silent uninstall while the program runs" "$quiet"
check "the entry's silent uninstall while the program runs fails with status 2 (status $?)" test $? -eq 2
check "and leaves the installation as it was" test "$(state "$default_dir")" = "$installed"

# In each language the installer speaks, English and Persian (Wine takes
# the display language from the locale, compiled for the test): asked while
# the program runs, the user cancels; asked again, the user closes the
# program and retries, then takes the pages' default answers: Next, Next,
# Install, Finish. A row: the language|its locale|the title the installer's
# windows start with|the question's start|Retry|Cancel|Next|Browse|Install|
# Finish|its reading order. (Wine 8 has no Persian Retry of its own.)
persian_locale "$work/locales"
# order_check RTL LTR BIT: the installer's window has the extended style BIT
# in a right-to-left language (checked as RTL), and lacks it otherwise (LTR).
order_check()
{
    local exstyle
    exstyle=$(timeout 60 wine "$probe" info "$setup_title" 2>/dev/null | tr -d '\r' | sed -n 's/^exstyle //p')
    if [ "$order" = rtl ]; then
        check "in $language, $1 ($exstyle)" has_bits "$exstyle" "$3"
    else
        check "in $language, $2 ($exstyle)" eval "test -n '$exstyle' && ! has_bits '$exstyle' $3"
    fi
}
while IFS='|' read -r -u 3 language locale setup_title question retry cancel next browse install \
    finish order; do
    speaks=()
    [ -z "$locale" ] || speaks=(env LOCPATH="$work/locales" LC_ALL="$locale")
    kill -0 "$program_pid" 2>/dev/null ||
        check "in $language, the program runs again" start_program "$default_dir"
    run_installer
    box=$(texts "$setup_title")
    check "in $language, the installer asks to close the program first" \
        grep -qF -- "$question" <<<"$box"
    check "in $language, with $retry and $cancel" \
        eval "grep -qxF -- '$retry' <<<\"\$box\" && grep -qxF -- '$cancel' <<<\"\$box\""
    order_check "the question is mirrored" "the question is not mirrored" $EX_LAYOUTRTL
    press "$setup_title" Escape
    installer_status "the installer in $language, answered Cancel"
    check "in $language, Cancel ends the installer with a failure, status 2 (status $?)" test $? -eq 2
    check "and leaves the installation as it was" test "$(state "$default_dir")" = "$installed"

    run_installer
    texts "$setup_title" | grep -qF -- "$question"
    wine_step 60 "the program is closed" "$probe" close "$title"
    wait_for "! kill -0 $program_pid" 30
    press "$setup_title" Return
    check "in $language, after Retry, the welcome page" \
        wait_for "texts '$setup_title' | grep -qxF -- '$next'" 30
    order_check "the pages read right to left" "the pages read left to right" $EX_RTLREADING
    press "$setup_title" Return
    check "in $language, the folder page" wait_for "texts '$setup_title' | grep -qxF -- '$browse'" 30
    press "$setup_title" Return
    check "in $language, the Start-menu page" wait_for "texts '$setup_title' | grep -qxF -- '$install'" 30
    press "$setup_title" Return
    check "in $language, the last page" wait_for "texts '$setup_title' | grep -qxF -- '$finish'" 60
    press "$setup_title" Return
    installer_status "the installer in $language, answered Retry and then each page's default"
    check "in $language, the install ends well (status $?)" test $? -eq 0
    check "and the installation is whole, as before" test "$(state "$default_dir")" = "$installed"
done 3<<'ROWS'
English||Quistel Setup*|Quistel is running|&Retry|Cancel|&Next >|B&rowse...|&Install|&Finish|ltr
Persian|fa_IR.UTF-8|نصب Quistel*|کوئیستل در حال اجراست|&Retry|انصراف|&بعد|&مرور...|&نصب|&پایان|rtl
ROWS

# --- an install that fails part-way (the drive fills) leaves the earlier one
# as it was. Needs root for the small drive.
if [ "$(id -u)" -eq 0 ]; then
    small=$work/small
    mkdir -p "$small"
    size_kib=$(du -sk "$default_dir" | cut -f1)
    # Room for one installation and a half: the new files cannot all be
    # written beside the earlier ones, set aside.
    if mount -t tmpfs -o size=$((size_kib * 3 / 2))k quistel-small "$small"; then
        ln -s "$small" "$WINEPREFIX/dosdevices/q:"
        wine_step $bound "an install onto the small drive" "$installer" /S '/D=Q:\quistel'
        settle "an install onto the small drive"
        earlier=$(state "$small/quistel")
        check "an install onto the small drive" test -f "$small/quistel/quistel.exe"
        # Another build of the same program, as an update would bring.
        wine_step $bound "a second install onto the small drive" "$installer" /S '/D=Q:\quistel'
        status=$?
        settle "a second install onto the small drive"
        check "a second install there fails for want of space (status $status)" test $status -ne 0
        check "and leaves the earlier installation as it was" test "$(state "$small/quistel")" = "$earlier"
        check "and no file set aside" eval "! find '$small' -name '*.previous' | grep -q ."
        wine_step $bound "the uninstall from the small drive" cmd /c 'Q:\quistel\Uninstall.exe /S _?=Q:\quistel'
        settle "the uninstall from the small drive"
        rm -f "$WINEPREFIX/dosdevices/q:"
        umount "$small"
        # The default installation again, as the rest expects.
        wine_step $bound "the default installation again" "$installer" /S
        settle "the default installation again"
    else
        echo "note: no small drive could be mounted; the failing install is not checked"
    fi
else
    echo "note: not root, no small drive; the failing install is not checked"
fi

# --- a reinstall into another folder
other="C:\\Other Place\\quistel"
other_dir="$WINEPREFIX/drive_c/Other Place/quistel"
# (through cmd: NSIS wants /D= last and unquoted, spaces and all)
cp "$installer" "$WINEPREFIX/drive_c/setup.exe"
wine_step $bound "a reinstall into another folder" cmd /c "C:\\setup.exe /S /D=$other"
check "a reinstall into another folder succeeds (status $?)" test $? -eq 0
settle "a reinstall into another folder"
check "the program is in the new folder" test -f "$other_dir/quistel.exe"
check "and the old folder is gone, uninstaller and all" wait_for "! test -e '$default_dir'" 30
check "the entry names the new folder" \
    test "$(value InstallLocation "$(entry)")" = "$other"
check "one shortcut to the program" \
    test "$(find "$start_menu" -iname 'Quistel.lnk' | wc -l)" -eq 1

# --- the uninstall, by the entry's silent form: done when it returns
quiet=$(value QuietUninstallString "$(entry)")
run_line "the entry's silent uninstall" "$quiet"
check "the entry's silent uninstall succeeds (status $?)" test $? -eq 0
check "and has left nothing behind when it returns" eval "! test -e '$other_dir'"
check "no entry in the list" eval "! timeout 60 wine reg query '$key' >/dev/null 2>&1"
check "no shortcut" eval "! find '$start_menu' -iname '*.lnk' | grep -qi 'quistel\\|uninstall'"
check "nothing in the temporary folder" eval "test -z \"\$(temp_copies)\""

# --- the uninstaller as the Start menu and the list of programs start it:
# it hands over to its copy in the temporary folder, which goes after it.
wine_step $bound "an install again" "$installer" /S
settle "an install again"
wine_step $bound "the uninstall by its shortcut's command" "$default_dir/Uninstall.exe" /S
check "the uninstaller by its shortcut's command leaves nothing behind" wait_for "! test -e '$default_dir'" 30
check "and its copy in the temporary folder goes" \
    wait_for "test -z \"\$(temp_copies)\"" 30
settle "the uninstall by its shortcut's command"
finish
