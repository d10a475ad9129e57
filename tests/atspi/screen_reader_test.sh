#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Runs an installed md5digest as a screen reader's user would: on a private
# session bus with accessibility switched on before the program starts, on a
# real display server, either an Xvfb X server or a headless weston (Wayland,
# with no X server at all), and drives it through AT-SPI alone.
#   screen_reader_test.sh xcb|wayland PREFIX TEST_FACTS
# TEST_FACTS is the tests' test_facts program, which gives the long text.
set -euo pipefail

platform=$1
prefix=$(realpath "$2")
facts=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

source "$here/accessibility_session.sh"

case $platform in
    xcb)
        start_xvfb 800x600
        ;;
    wayland)
        start_weston
        ;;
    *) echo "usage: screen_reader_test.sh xcb|wayland PREFIX TEST_FACTS" >&2; exit 2 ;;
esac
export QT_QPA_PLATFORM=$platform

"$prefix/bin/md5digest" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")

/usr/bin/python3 "$here/screen_reader.py" "$facts" || fail "the screen reader's view of the program on $platform"
kill -0 "$program" 2>/dev/null || fail "the program ended"
if [[ $platform == wayland ]]; then
    grep -q 'libqwayland' "/proc/$program/maps" || fail "the program is not on Qt's Wayland platform"
fi
echo "ok: the whole job done through AT-SPI on $platform"
