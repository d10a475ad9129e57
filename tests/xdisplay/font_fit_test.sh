#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# An installed md5digest on an X server of its own, under desktop settings
# whose font is too big for the boxes as designed: after Go the whole digest
# must show. A digest wider than its box shows another part of it with the
# cursor at its start than at its end; the box's picture stays the same only
# if all of it shows.
#   font_fit_test.sh PREFIX TEST_FACTS SETTING
# SETTING is one of the session library's desktop settings (use_desktop):
# gnome-dejavu, kde-noto, 144dpi-unscaled, 144dpi-scaled. TEST_FACTS is the
# tests' test_facts program, which gives the controls' places.
set -euo pipefail

program_path=$(realpath "$1")/bin/md5digest
facts=$(realpath "$2")
setting=$3
source "$(dirname "$0")/../support/session.sh"
load_places "$facts"

use_desktop "$setting"

start_x_desktop

# The output box's place in the window, in device pixels.
read -r x y width height <<<"${place[output]}"
crop=$(px "$width")x$(px "$height")+$(px "$x")+$(px "$y")

# output_picture FILE: the output box as the window shows it, once it has
# answered what was done to it: the same picture twice running.
output_picture() {
    sleep 0.5
    wait_until $patience picture_is_steady "$1" || fail "on $setting, the output box did not stop changing"
}
picture_is_steady() {
    import -window "$form" -crop "$crop" +repage "$work/again.png"
    [[ -e $1 ]] && [[ $(differing_pixels "$1" "$work/again.png") == 0 ]] && return
    mv "$work/again.png" "$1"
    return 1
}
# output_differs_from PICTURE: whether the output box now looks otherwise.
output_differs_from() {
    import -window "$form" -crop "$crop" +repage "$work/now.png"
    [[ $(differing_pixels "$1" "$work/now.png") != 0 ]]
}
# differing_pixels A B: how many pixels differ between pictures A and B.
differing_pixels() {
    local pixels
    pixels=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    # ImageMagick 7 adds the normalised count in brackets: "0 (0)".
    echo "${pixels%% (*}"
}

expected=$(printf '%s' "$typed_line" | md5sum | cut -c 1-32)
start_program "$work/program.log" env "${desktop[@]}" "$program_path"
output_picture "$work/empty.png"
xdotool mousemove --window "$form" $(middle_of input) click 1
xdotool type --delay 20 "$typed_line"
xdotool key alt+g
# Go has been answered once the box shows something.
wait_until $patience output_differs_from "$work/empty.png" || fail "on $setting, the output box looks empty after Go"
output_picture "$work/after-go.png"
for key in Home End; do
    xdotool mousemove --window "$form" $(middle_of output) click 1 key "$key" Tab
    output_picture "$work/after-$key.png"
done
xdotool mousemove --window "$form" $(middle_of output) click 1
copied_text_is "$expected" || fail "on $setting, Go did not show the digest $expected but '$copied'"

for key in Home End; do
    pixels=$(differing_pixels "$work/after-go.png" "$work/after-$key.png")
    [[ $pixels == 0 ]] ||
        fail "on $setting, the output box shows another part of the digest with its cursor at the $key ($pixels pixels differ): the digest is wider than the box"
done
echo "ok: on $setting the whole digest shows after Go"
xdotool windowactivate --sync "$form" key alt+F4
wait_for_exit "$program" || fail "the program did not end on $setting"
