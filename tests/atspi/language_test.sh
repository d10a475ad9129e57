#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Runs an installed md5digest on a desktop in another language (LANG and
# LANGUAGE), on Xvfb with accessibility switched on, without its digest
# library: what a screen reader says of the window, and of the error box
# that Go then shows, must be in that language, and the program must end
# with a failure once the box is closed.
#   language_test.sh LANGUAGE_TERRITORY PREFIX     (de_DE, ja_JP)
set -euo pipefail

locale=$1
prefix=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

source "$here/accessibility_session.sh"
start_xvfb 800x600
export QT_QPA_PLATFORM=xcb

without_library "$prefix"
LANG=$locale.UTF-8 LANGUAGE=$locale "$lonely_program" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")

/usr/bin/python3 "$here/language.py" "${locale%%_*}" "$digest_library" || fail "what a screen reader says in $locale"
wait_for_exit "$program" || fail "the program did not end after the error box in $locale"
[[ $status -eq 1 ]] || fail "the program ended with status $status after the error box, not 1"
echo "ok: the window and the error box in $locale, and the program ended with status 1"
