#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# What a blind user hears: an installed md5digest on Xvfb, with the Orca
# screen reader running on a private session bus whose accessibility is on
# before the program starts, and the job done from the keyboard; then the
# program without its digest library, and the error box that Go brings.
#   orca_test.sh PREFIX
# Orca speaks through no synthesizer; it still logs each utterance.
set -euo pipefail

prefix=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

source "$here/accessibility_session.sh"

start_xvfb 800x600
start_openbox
export QT_QPA_PLATFORM=xcb

start_program "$work/program.log" "$prefix/bin/md5digest"

mkdir "$work/orca-settings"
SPEECHD_CMD=/nonexistent /usr/bin/python3 "$here/start_orca.py" "$work/orca-debug.txt" \
    --user-prefs "$work/orca-settings" >"$work/orca.log" 2>&1 &
pids+=($!)
wait_until $patience grep -qs "SPEECH OUTPUT: 'Screen reader on." "$work/orca-debug.txt" || fail "Orca did not start"

/usr/bin/python3 "$here/what_orca_says.py" "$work/orca-debug.txt" job \
    || { cp "$work/orca-debug.txt" "$work/orca-debug.log"; fail "what Orca says"; }

# The boxes' interfaces go with the window, while Orca still holds them.
wmctrl -c Form1
wait_for_exit "$program" || fail "the program did not end when its window closed"
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "ok: the program ended cleanly with Orca running"

# The program alone in a folder, where it finds no digest library. Where a
# key for Orca reached the program too (what_orca_says.py exits with 75,
# EX_TEMPFAIL), once more with the program started anew, while there is time.
mkdir "$work/bin"
cp "$prefix/bin/md5digest" "$work/bin/"
while :; do
    "$work/bin/md5digest" >"$work/alone.log" 2>&1 &
    program=$!
    pids+=("$program")
    window=$(window_named Form1)
    [[ -n $window ]] || fail "the window did not open without its library"
    xdotool windowactivate --sync "$window"
    heard=0
    /usr/bin/python3 "$here/what_orca_says.py" "$work/orca-debug.txt" error-box || heard=$?
    if [[ $heard -ne 0 && ($heard -ne 75 || $SECONDS -ge 120) ]]; then
        cp "$work/orca-debug.txt" "$work/orca-debug.log"
        fail "what Orca says of the error box"
    fi
    wait_for_exit "$program" 10 || fail "the program did not end when its error box closed"
    [[ $heard -eq 75 ]] || break
done
[[ $status -eq 1 ]] || fail "the program ended with status $status after the error box, not 1"
echo "ok: the program ended with status 1 after its error box"
