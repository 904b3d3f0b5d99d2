#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program with a real screen reader, Orca, started first as a user
# would have it: what Orca says when the window opens, when a new code is
# drawn, and for the About box. Speech goes to speech-dispatcher's dummy
# module (no sound device here); what Orca says is read from its debug log.
# In English, or on a Persian desktop (fa), where Orca and the program both
# speak Persian.
# Usage: screen_reader_test.sh path/to/quistel [en|fa]
set -uo pipefail
here=$(dirname "$0")
source "$here/../support/check.sh"
source "$here/../support/display.sh"
program=$1
language=${2:-en}
work=$display_work
# What Orca says, by language: the program's captions, the entry's name
# (Orca 48 says it after the label) and description, the box's OK (Qt's
# catalogue), and the role names (at-spi's catalogue: Orca 43 calls a
# button a "push button", Orca 48 a "button").
case $language in
en)
    change='Change Code' about='About \.\.\.' ok=OK entry_name='Code entry'
    case_note=Case-sensitive button='(push )?button' text=text alert=alert
    ;;
fa)
    source "$here/../support/persian_locale.sh"
    persian_locale "$work/locales" || exit 1
    export LOCPATH=$work/locales LANGUAGE=fa LANG=fa_IR.UTF-8
    change='تغییر کد' about='درباره\.\.\.' ok='تأیید' entry_name='ورودی کد'
    case_note='حساس به حروف کوچک و بزرگ' button='(دکمهٔ فشاری|دکمه)' text='متن' alert='آژیر'
    ;;
*)
    echo "usage: $0 path/to/quistel [en|fa]" >&2
    exit 2
    ;;
esac
# The session in order: its folders (display.sh), the display, then the bus,
# whose accessibility services read that a screen reader is on, as at a login
# where the user has one.
start_display --wm || exit 1
start_session_bus --accessibility || exit 1
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
# No sound device here. speech-dispatcher's espeak-ng module would wait for
# one forever, holding Orca; the dummy module cannot open one and the server
# refuses to start, so Orca goes on without speech, logging what it says.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
log=$work/orca.log
# Orca first, as a screen reader user has it when they start a program.
# (Started after the program, Orca 48 at times says nothing of the first
# Tabs: Qt focused the entry before anyone listened and never reports that
# it lost the focus, so Orca holds it as focused.) The program joins the
# accessibility bus by itself, since the session says a screen reader is on.
/usr/bin/python3 "$here/orca_with_live_log.py" --disable braille \
    --debug-file="$log" >"$work/orca.out" 2>&1 &
display_pids+=($!)
# Its first words say it is on ("Screen reader on.", in its language).
if ! wait_for "grep -q \"SPEECH OUTPUT: '\" '$log'" 30; then
    echo "FAILED: Orca did not start:"
    cat "$work/orca.out"
    tail -n 20 "$log"
    exit 1
fi
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
display_pids+=("$program_pid")
wait_for "program_window 'Quistel\$'" 30
# A failing check shows what Orca said.
show_log() { [ "$failed" -eq 0 ] || { echo "Orca said:"; said 1; }; }

# What Orca has said, a line per utterance (the first line of a longer one),
# from the given line of its log on.
said()
{
    sed -n -e "${1:-1},\$s/^.* - SPEECH OUTPUT: '\(.*\)' *[[{].*$/\1/p;t" \
        -e "${1:-1},\$s/^.* - SPEECH OUTPUT: '\(.*\)$/\1/p" "$log"
}
log_end() { wc -l <"$log"; }
# Waits until Orca has said something matching the extended regular
# expression since the given log line.
hears() { wait_for "said $1 | grep -E -- '$2' >/dev/null" 15; } # not -q: sed would die of SIGPIPE
code='[a-zA-Z0-9](  [a-zA-Z0-9]){4}'

open_at=1
check "the window is announced by its title" hears "$open_at" '^ *Quistel\.$'
check "the entry is announced with the code that labels it" \
    hears "$open_at" "^$code( $entry_name)? $text\\.\$"
check "and with its description: the code is case-sensitive" hears "$open_at" "^$case_note\\.\$"
first=$(said "$open_at" | grep -oE "^$code" | head -n 1)

# Change Code from the keyboard, as Orca users reach it. (Orca says
# nothing of a button clicked with the mouse: the click has focused it by
# the time Orca looks.) On focus Orca reads the button with the code it
# describes.
focus_at=$(log_end)
xdotool key Tab Tab
check "Change Code is announced" hears "$focus_at" "^$change $button\\.\$"
check "with the code it describes" hears "$focus_at" "^$first\\.\$"
# Once pressed, the new code: Qt 6.8 announces it and Orca 48 says it;
# Qt 6.4 reports the changed description without its text, so Orca 43
# says it only when asked, by Where Am I (KP_Enter).
press_at=$(log_end)
xdotool key space
sleep 0.5
xdotool key KP_Enter
check "once pressed, a code is said" hears "$press_at" "^($change $button )?$code\\.?\$"
second=$(said "$press_at" | sed -E "s/^$change $button //" |
    grep -oE "^$code" | grep -vxF "$first" | tail -n 1)
check "the code said is new (${first} then ${second})" test -n "$first" -a -n "$second"

# About, from the keyboard too (a click makes Orca cut short what it was
# saying, at times the box itself): the box is announced with its Persian
# title and text. Once it closes, Orca 43 says the window's title again,
# Orca 48 the button that has the focus again.
xdotool key Tab
check "About is announced" hears "$press_at" "^$about $button\\.\$"
about_at=$(log_end)
xdotool key space
check "the About box is announced by its title" hears "$about_at" "^$alert درباره ما\\.\\.\\.\$"
check "and its text" hears "$about_at" 'نام برنامه : Quistel'
check "and its OK" hears "$about_at" "^$ok $button\\.\$"
close_at=$(log_end)
xdotool key Return
check "closing it brings Orca back to the window" \
    hears "$close_at" "^( *Quistel|$about $button)\\.\$"
show_log
[ -z "${QUISTEL_SAID:-}" ] || said 1 >"$QUISTEL_SAID"
finish
