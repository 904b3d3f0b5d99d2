#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program with a real screen reader, Orca, started first as a user
# would have it: what Orca says when the window opens, when a new code is
# drawn, and for the About box. Speech goes to speech-dispatcher's dummy
# module (no sound device here); what Orca says is read from its debug log.
# Usage: screen_reader_test.sh path/to/quistel
set -uo pipefail
here=$(dirname "$0")
if [ -z "${QUISTEL_ON_SESSION_BUS:-}" ]; then
    QUISTEL_ON_SESSION_BUS=1 exec dbus-run-session -- bash -c 'QUISTEL_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS exec bash "$0" "$@"' "$0" "$@"
fi
source "$here/../support/check.sh"
source "$here/../support/display.sh"
program=$1
start_display --wm || exit 1
export DBUS_SESSION_BUS_ADDRESS=$QUISTEL_SESSION_BUS
work=$display_work
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# No sound device here. speech-dispatcher's espeak-ng module would wait for
# one forever, holding Orca; the dummy module cannot open one and the server
# refuses to start, so Orca goes on without speech, logging what it says.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
log=$work/orca.log
# The program first, as at a login where both start: it joins the
# accessibility bus by itself once Orca says a screen reader is on.
"$program" >"$work/program.log" 2>&1 &
display_pids+=($!)
wait_for "xdotool search --onlyvisible --name 'Quistel\$'" 30
# Orca's settings in memory: a fresh dconf database would keep it waiting.
GSETTINGS_BACKEND=memory /usr/bin/python3 "$here/orca_with_live_log.py" --disable braille \
    --debug-file="$log" >"$work/orca.out" 2>&1 &
display_pids+=($!)
if ! wait_for "grep -q \"SPEECH OUTPUT: 'Screen reader on.'\" '$log'" 30; then
    echo "FAILED: Orca did not start:"
    cat "$work/orca.out"
    tail -n 20 "$log"
    exit 1
fi

# What Orca has said, a line per utterance (the first line of a longer one),
# from the given line of its log on.
said()
{
    sed -n -e "${1:-1},\$s/^.* - SPEECH OUTPUT: '\(.*\)'[[{].*$/\1/p;t" \
        -e "${1:-1},\$s/^.* - SPEECH OUTPUT: '\(.*\)$/\1/p" "$log"
}
log_end() { wc -l <"$log"; }
# Waits until Orca has said something matching the extended regular
# expression since the given log line.
hears() { wait_for "said $1 | grep -E -- '$2' >/dev/null" 15; } # not -q: sed would die of SIGPIPE
code='[a-zA-Z0-9](  [a-zA-Z0-9]){4}'

open_at=1
check "the window is announced by its title" hears "$open_at" '^ +Quistel\.$'
check "the entry is announced with the code that labels it" hears "$open_at" "^$code text\\.\$"
first=$(said "$open_at" | grep -oE "^$code" | head -n 1)
window=$(xdotool search --onlyvisible --name 'Quistel$' | head -n 1)

# Change Code: Orca says the new code.
press_at=$(log_end)
xdotool mousemove --window "$window" $((72 + 40)) $((88 + 12)) click 1
check "Change Code is announced" hears "$press_at" '^Change Code push button\.$'
check "and then the new code" hears "$press_at" "^$code\\.\$"
second=$(said "$press_at" | grep -oE "^$code" | tail -n 1)
check "the code spoken is new (${first} then ${second})" \
    test -n "$first" -a -n "$second" -a "$first" != "$second"

# About: the box is announced with its Persian title and text.
about_at=$(log_end)
xdotool mousemove --window "$window" $((128 + 40)) $((184 + 12)) click 1
check "the About box is announced by its title" hears "$about_at" '^alert درباره ما\.\.\.$'
check "and its text" hears "$about_at" 'نام برنامه : Quistel'
close_at=$(log_end)
xdotool key Return
check "closing it brings Orca back to the window" hears "$close_at" '^ +Quistel\.$'
finish
