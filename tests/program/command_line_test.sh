#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# The built program from a terminal: its command line, and one clear line
# with exit status 1 whenever the window platform cannot start.
# Usage: command_line_test.sh path/to/quistel [path/to/crash_in_platform.so]
# With the library, also a crash while the platform starts (not for
# sanitized builds, whose runtime must come first).
set -uo pipefail
source "$(dirname "$0")/../support/check.sh"
program=$1
crasher=${2:-}
source "$(dirname "$0")/../support/display.sh"
work=$display_work

# run NAME ENV...: runs the program with no display but what ENV names, in
# English unless ENV names the languages;
# sets status, out (standard output) and err (standard error, less Qt's
# runtime-folder warning).
run()
{
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
        DBUS_SESSION_BUS_ADDRESS=disabled: \
        "$@" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    out=$(cat "$work/out")
    err=$(grep -v '^QStandardPaths: ' "$work/err")
}
lines() { printf '%s\n' "$1" | grep -c .; }

# --- the command line answers without a display
# In the user's language, as the desktop's variables name it: the first
# with a catalogue, English where none has one or English comes first; Qt's
# own words (the unknown option) from its catalogue for that language.
fa_usage='کاربرد: quistel [گزینه‌ها]'
fa_failure='quistel: پنجره‌ای باز نمی‌شود: نمایشگر X نیست (DISPLAY تنظیم نشده است).'
en_failure='quistel: cannot open a window: no X display (DISPLAY is not set).'
en_refusal="quistel: Unknown option 'bogus'."
fa_refusal='quistel: گزینهٔ ناشناخته: «bogus».'
for row in "C|Usage: quistel [options]|$en_failure|$en_refusal|LANG=C" \
    "en_US|Usage: quistel [options]|$en_failure|$en_refusal|LANG=en_US.UTF-8" \
    "fa_IR|$fa_usage|$fa_failure|$fa_refusal|LANG=fa_IR.UTF-8" \
    "de_DE|Usage: quistel [options]|$en_failure|$en_refusal|LANG=de_DE.UTF-8" \
    "LANGUAGE=fa:en|$fa_usage|$fa_failure|$fa_refusal|LANG=en_US.UTF-8 LANGUAGE=fa:en" \
    "LC_MESSAGES=fa_IR|$fa_usage|$fa_failure|$fa_refusal|LANG=en_US.UTF-8 LC_MESSAGES=fa_IR.UTF-8"; do
    IFS='|' read -r name usage failure refusal variables <<<"$row"
    # shellcheck disable=SC2086 # one variable a word
    run env $variables "$program" --help
    check "$name: --help in its language" test "$(head -n 1 <<<"$out")" = "$usage"
    # shellcheck disable=SC2086
    run env $variables "$program" -platform xcb
    check "$name: the failure line in its language" \
        test "$(head -n 1 <<<"$err" | cut -d. -f1)." = "$failure"
    # shellcheck disable=SC2086
    run env $variables "$program" --bogus
    check "$name: an unknown option refused in its language" \
        test "$(head -n 1 <<<"$err")" = "$refusal"
done
run "$program" --version
check "--version: exit 0" test "$status" -eq 0
check "--version: prints quistel 1.00" test "$out" = "quistel 1.00"
for help in --help -h; do
    run "$program" "$help"
    check "$help: exit 0" test "$status" -eq 0
    check "$help: usage first" test "$(head -n 1 <<<"$out")" = "Usage: quistel [options]"
    check "$help: lists --version" grep -q -- '-v, --version' <<<"$out"
    check "$help: nothing on stderr" test -z "$err"
done
refused=(
    "--bogus|Unknown option 'bogus'."
    "somefile|Unexpected argument 'somefile'."
    "-display|Unknown option 'display'."
    # Qt takes these only as two words, or not at all (Qt 4's -sync).
    "-platform=offscreen|Unknown option 'platform'."
    "-session=1234abcd|Unknown option 'session'."
    "-qwindowtitle=Q|Unknown option 'qwindowtitle'."
    "-reverse=1|Unknown option 'reverse'."
    "-sync|Unknown option 'sync'."
    "-ncols|Unknown option 'ncols'."
)
# Refused whether a platform can start or not (no display at all).
for row in "${refused[@]}"; do
    argument=${row%%|*}
    message=${row#*|}
    for where in "QT_QPA_PLATFORM=offscreen|offscreen" "QUISTEL_NONE=|no display"; do
        run "${where%%|*}" "$program" "$argument"
        on=" (${where#*|})"
        check "$argument$on: exit 2, never opening a window" test "$status" -eq 2
        check "$argument$on: says what is wrong first" \
            test "$(head -n 1 <<<"$err")" = "quistel: $message"
        check "$argument$on: then the usage" grep -q '^Usage: quistel \[options\]$' <<<"$err"
        check "$argument$on: nothing on stdout" test -z "$out"
    done
done
# An option of the X11 platform's that the platform in use does not take.
run QT_QPA_PLATFORM=offscreen "$program" -display :0
check "-display on another platform: exit 2" test "$status" -eq 2
check "-display on another platform: refused" \
    test "$(head -n 1 <<<"$err")" = "quistel: Unknown option 'display'."

# The toolkit's own options reach it: the window opens (offscreen) and keeps running.
run timeout 3 "$program" -platform offscreen -style Fusion -reverse
check "toolkit options: taken, the program runs until stopped" test "$status" -eq 124
check "toolkit options: none refused" test -z "$(grep "^quistel:" <<<"$err")"
run timeout 3 "$program" -platform offscreen -style nosuch
check "a bad style: the program runs" test "$status" -eq 124
check "a bad style: Qt's warning is shown" grep -q "invalid style override 'nosuch'" <<<"$err"

# Where Qt is told warnings are fatal, the warning is shown before it aborts, as in any Qt program.
run QT_FATAL_WARNINGS=1 "$program" -platform offscreen -style nosuch
check "fatal warnings: aborts as Qt does" test "$status" -eq 134
check "fatal warnings: the warning is shown" grep -q "invalid style override 'nosuch'" <<<"$err"
check "fatal warnings: as Qt prints it, with no category for the default one" \
    test -z "$(grep '^default: ' <<<"$err")"

# --- every way the platform can fail to start: one line, exit 1, no abort
# An X server that demands a cookie the client does not have.
start_display --auth "$work/auth" || exit 1
guarded=$DISPLAY

# --- the toolkit's options in each form Qt takes: taken whether a display can be
# reached or not. With one the window opens; without one the program goes on
# to the display and says it found none.
taken=(
    "-platform xcb" "--platform xcb" "-platformpluginpath $work" "-platformtheme nosuch"
    "-plugin nosuch" "-qwindowgeometry 225x217+10+10" "-qwindowicon $work/none.png"
    "-qwindowtitle Quistel" "-session 1234abcd" "-reverse" "-testability" "-style Fusion"
    "-style=Fusion" "-stylesheet $work/none.qss" "-stylesheet=$work/none.qss" "-widgetcount"
    "-qmljsdebugger port:1234" "-qmljsdebugger=port:1234" "-name quistel" "-visual 0x21"
    "-geometry 225x217+10+10" "-title Quistel" "-icon $work/none.png" "-nograb" "-dograb"
)
# opened ARGUMENTS...: starts the program on the display and waits until
# its window shows (status "open") or it ends (status its exit status).
opened()
{
    "$program" "$@" >"$work/out" 2>"$work/err" </dev/null &
    local pid=$!
    wait_for "! kill -0 $pid || test -n \"\$(xdotool search --all --onlyvisible --pid $pid)\"" 60
    if kill -0 "$pid" 2>/dev/null; then
        status=open
        kill "$pid"
        wait "$pid" 2>/dev/null
    else
        wait "$pid"
        status=$?
    fi
    err=$(grep -v '^QStandardPaths: ' "$work/err")
}
# The server's cookie, filed under the display's own name for the client.
xauth -f "$work/client-auth" add "$guarded" . \
    "$(xauth -f "$work/auth" list | awk '{ print $3; exit }')" 2>/dev/null
for arguments in "${taken[@]}"; do
    # shellcheck disable=SC2086 # the arguments are words
    DISPLAY=$guarded XAUTHORITY=$work/client-auth opened $arguments
    check "$arguments (a display): the window opens ($status)" test "$status" = open
    check "$arguments (a display): nothing refused" test -z "$(grep '^quistel: ' <<<"$err")"
    # shellcheck disable=SC2086
    run "$program" $arguments
    check "$arguments (no display): on to the display, exit 1" test "$status" -eq 1
    check "$arguments (no display): nothing refused" \
        test -z "$(grep -v '^quistel: cannot open a window: ' <<<"$err" | grep '^quistel: ')"
done

# A cookie the server does not know.
xauth -f "$work/wrong-auth" add "$guarded" . "$(mcookie)" 2>/dev/null

failures=(
    "no DISPLAY|no X display (DISPLAY is not set)|"
    "DISPLAY naming no server|cannot connect to X display \":228\"|DISPLAY=:228"
    "platform messages turned off by the user|no X display (DISPLAY is not set)|QT_LOGGING_RULES=qt.qpa.*=false"
    "refused X authority|cannot connect to X display \"$guarded\" (authorization refused)|DISPLAY=$guarded XAUTHORITY=/nonexistent"
    "wrong cookie|cannot connect to X display \"$guarded\" (authorization refused)|DISPLAY=$guarded XAUTHORITY=$work/wrong-auth"
    "Wayland asked for, no compositor|no Wayland compositor at \"wayland-0\"|QT_QPA_PLATFORM=wayland"
    "WAYLAND_DISPLAY naming no compositor|no Wayland compositor at \"wayland-9\"|WAYLAND_DISPLAY=wayland-9 QT_QPA_PLATFORM=wayland"
)
for row in "${failures[@]}"; do
    IFS='|' read -r name reason environment <<<"$row"
    # shellcheck disable=SC2086 # the environment is words
    run $environment "$program"
    check "$name: exit 1" test "$status" -eq 1
    check "$name: one line" test "$(lines "$err")" -eq 1
    check "$name: names what failed" grep -qF "cannot open a window: $reason. " <<<"$err"
    check "$name: no advice to reinstall" test -z "$(grep -i reinstall <<<"$err")"
done
# -display names the display tried, whatever DISPLAY says.
for environment in "" "DISPLAY=$guarded XAUTHORITY=$work/auth"; do
    # shellcheck disable=SC2086 # the environment is words
    run $environment "$program" -display :228
    check "-display :228 (${environment:-no DISPLAY}): names it" \
        grep -qF 'cannot connect to X display ":228". ' <<<"$err"
    check "-display :228 (${environment:-no DISPLAY}): exit 1" test "$status" -eq 1
done

# A platform plugin that cannot load: Qt's words, not a guess about displays.
mkdir "$work/broken"
echo "not a library" >"$work/broken/libxcb-icccm.so.4"
run LD_LIBRARY_PATH="$work/broken" DISPLAY=$guarded XAUTHORITY="$work/auth" "$program"
check "broken plugin: exit 1" test "$status" -eq 1
check "broken plugin: one line" test "$(lines "$err")" -eq 1
check "broken plugin: Qt's words" test "$err" = \
    'quistel: cannot open a window: Could not load the Qt platform plugin "xcb" in "" even though it was found.'

# A crash while the platform starts shows what was written before it.
if [ -n "$crasher" ]; then
    run LD_PRELOAD="$crasher" DISPLAY=$guarded XAUTHORITY="$work/auth" "$program"
    check "crash while starting: killed by the signal" test "$status" -eq $((128 + 11))
    check "crash while starting: what was written is shown" \
        grep -q '^crash_in_platform: crashing while connecting$' <<<"$err"
fi

run DISPLAY=:228 "$program" -platform nosuch
check "unknown platform: exit 1" test "$status" -eq 1
check "unknown platform: one line naming it and the choices" \
    grep -qx 'quistel: there is no window platform "nosuch"; choose one of: .*xcb.*' <<<"$err"
check "unknown platform: one line" test "$(lines "$err")" -eq 1

finish
