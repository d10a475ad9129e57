#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# An installed md5digest on an X server of its own, under a window manager,
# driven from the keyboard alone: a line typed into the input box, Go by its
# access key, both boxes read back through the clipboard, and the window
# closed, after which the program must end with status 0.
#   typed_digest_test.sh PREFIX        (/usr for the installed package)
set -euo pipefail

program_path=$(realpath "$1")/bin/md5digest
source "$(dirname "$0")/../support/session.sh"

start_x_desktop

expected=$(printf '%s' "$typed_line" | md5sum | cut -c 1-32)
start_program "$work/program.log" "$program_path"
# The window opens with the focus on Go; the input box comes next, then the
# output box.
xdotool key Tab
xdotool type --delay 20 "$typed_line"
xdotool key alt+g Tab
copied_text_is "$expected" ||
    fail "the output box shows '$copied', not the digest $expected of '$typed_line'"
echo "ok: Alt+G showed $copied for '$typed_line'"
xdotool key shift+Tab
copied_text_is "$typed_line" || fail "the input box holds '$copied', not '$typed_line'"
echo "ok: the input box still holds '$typed_line'"

xdotool key alt+F4
wait_for_exit "$program" || fail "the program did not end when its window closed"
[[ $status == 0 ]] || fail "closing the window ended the program with status $status"
echo "ok: closing the window ended the program with status 0"
