#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# What a blind user hears: an installed md5digest on Xvfb, with the Orca
# screen reader running on a private session bus whose accessibility is on
# before the program starts, and the job done from the keyboard.
#   orca_test.sh PREFIX announcing|silent
# Orca speaks through no synthesizer; it still logs each utterance.
set -euo pipefail

prefix=$(realpath "$1")
mode=$2
here=$(dirname "$(realpath "$0")")

source "$here/accessibility_session.sh"

start_xvfb 800x600
start_openbox
export QT_QPA_PLATFORM=xcb

"$prefix/bin/md5digest" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
for _ in $(seq 100); do window=$(xdotool search --name '^Form1$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break; sleep 0.1; done
[[ -n ${window:-} ]] || fail "the window did not open"
xdotool windowactivate --sync "$window"

mkdir "$work/orca-settings"
SPEECHD_CMD=/nonexistent /usr/bin/python3 "$here/start_orca.py" "$work/orca-debug.txt" \
    --user-prefs "$work/orca-settings" >"$work/orca.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do grep -qs "SPEECH OUTPUT: 'Screen reader on." "$work/orca-debug.txt" && break; sleep 0.1; done
grep -qs "SPEECH OUTPUT: 'Screen reader on." "$work/orca-debug.txt" || fail "Orca did not start"

/usr/bin/python3 "$here/what_orca_says.py" "$work/orca-debug.txt" "$mode" \
    || { cp "$work/orca-debug.txt" "$work/orca-debug.log"; fail "what Orca says"; }

# The boxes' interfaces go with the window, while Orca still holds them.
wmctrl -c Form1
wait_for_exit "$program" 10 || fail "the program did not end when its window closed"
[[ $status -eq 0 ]] || fail "the program ended with status $status"
echo "ok: the program ended cleanly with Orca running"
