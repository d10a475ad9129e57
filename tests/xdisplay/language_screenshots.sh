#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Pictures of an installed md5digest on German, Japanese and Arabic desktops
# (LANG and LANGUAGE), on Xvfb under openbox: the window with a digest and the
# input box's context menu open, and, from a copy of the program without its
# digest library, the window and the error box that Go then brings, side by
# side. Each picture is cropped to what the program shows.
#   language_screenshots.sh PREFIX TEST_FACTS DIR
# writes DIR/window-LANGUAGE-menu.png and DIR/window-LANGUAGE-error.png;
# TEST_FACTS is the tests' test_facts program, which gives the controls' places.
set -euo pipefail

prefix=$(realpath "$1")
shots=$(realpath "$3")
source "$(dirname "$0")/../support/session.sh"
load_places "$(realpath "$2")"
read -r _ input_y <<<"$(middle_of input)"
convert=/usr/bin/convert

# shoot FILE: the screen, cropped to what is not the black root window.
shoot() {
    sleep 0.5
    import -window root "$work/screen.png"
    "$convert" "$work/screen.png" -bordercolor black -border 1 -trim +repage -strip "$1"
}

# run PROGRAM LOCALE [X]: starts PROGRAM on a desktop in LOCALE and waits for
# its window, which it moves to X (40) on the screen.
run() {
    LANG=$2.UTF-8 LANGUAGE=$2 "$1" >"$work/program.log" 2>&1 &
    program=$!
    pids+=("$program")
    form=$(window_named Form1)
    [[ -n $form ]] || fail "the window did not appear in $2"
    xdotool windowmove --sync "$form" "${3:-40}" 40 windowactivate --sync "$form"
}

start_xvfb 800x600
export QT_QPA_PLATFORM=xcb
start_openbox
mkdir "$work/bin"
cp "$prefix/bin/md5digest" "$work/bin/"

for locale in de_DE ja_JP ar_EG; do
    language=${locale%%_*}
    # A menu opens beside the pointer, on the side the language runs to;
    # near the box's start, so that it hides neither the boxes nor Go.
    if [[ $language == ar ]]; then window_x=300 menu_x=30; else window_x=40 menu_x=250; fi
    run "$prefix/bin/md5digest" "$locale" "$window_x"
    xdotool mousemove --window "$form" $(middle_of input) click 1 type --delay 20 'The quick brown fox, 42'
    xdotool key alt+g
    sleep 0.5
    xdotool mousemove --window "$form" "$menu_x" "$input_y" click 3
    shoot "$shots/window-$language-menu.png"
    xdotool key Escape
    kill "$program"
    wait "$program" 2>/dev/null || true

    [[ $language == ar ]] && continue
    run "$work/bin/md5digest" "$locale"
    xdotool key alt+g
    sleep 1
    # Beside the window, which it would otherwise hide.
    box=$(xdotool getactivewindow)
    [[ $box != "$form" ]] || fail "no error box in $locale"
    xdotool windowmove --sync "$box" 370 40 mousemove 0 0
    shoot "$shots/window-$language-error.png"
    xdotool key Return
    wait "$program" 2>/dev/null || true
done
echo "ok: pictures in $shots"
