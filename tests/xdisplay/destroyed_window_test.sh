#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Another X client destroys the installed md5digest's window (xdotool
# windowclose), rather than asking the program to close it: the program ends
# all the same, with status 0; and with its error box destroyed after a failed
# Go, with status 1.
#   destroyed_window_test.sh PREFIX
set -euo pipefail

prefix=$(realpath "$1")
source "$(dirname "$0")/../support/session.sh"

start_x_desktop

start_program "$work/program.log" "$prefix/bin/md5digest"
xdotool windowclose "$form"
wait_for_exit "$program" || fail "the program runs on after its window was destroyed"
[[ $status == 0 ]] || fail "the program ended with status $status after its window was destroyed"
echo "ok: with its window destroyed from outside the program ended with status 0"

# The same install without its digest library: the first Go shows the error box.
without_library "$prefix"
start_program "$work/broken.log" "$lonely_program"
xdotool key alt+g
box=$(window_named 'Run-time error')
[[ -n $box && $box != "$form" ]] || fail "no error box appeared at the first Go"
xdotool windowclose "$box"
wait_for_exit "$program" || fail "the program runs on after its error box was destroyed"
[[ $status == 1 ]] || fail "the program ended with status $status, not 1, after its error box was destroyed"
echo "ok: with its error box destroyed from outside the program ended with status 1"
