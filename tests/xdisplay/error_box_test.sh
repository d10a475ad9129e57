#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# An installed md5digest without its digest library, on an X server of its
# own under a window manager: the window opens all the same, the first Go
# opens a second window of the program's own, the error box, and closing it
# ends the program with a failure status.
#   error_box_test.sh PREFIX
set -euo pipefail

prefix=$(realpath "$1")
source "$(dirname "$0")/../support/session.sh"

start_x_desktop

without_library "$prefix"
start_program "$work/program.log" "$lonely_program"
xdotool key alt+g
box=$(window_named 'Run-time error')
[[ -n $box && $box != "$form" ]] || fail "no error box appeared at the first Go"
[[ $(xdotool getwindowpid "$box") == "$program" ]] || fail "the error box is not the program's own window"
echo "ok: the first Go opened a second window, the error box"

xdotool windowactivate --sync "$box"
xdotool key Return
wait_for_exit "$program" || fail "the program did not end after its error box closed"
[[ $status != 0 ]] || fail "the program ended with status 0 after an error"
echo "ok: closing the error box ended the program with status $status"
