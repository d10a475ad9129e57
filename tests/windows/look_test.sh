#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# The portable zip's program under Wine set to Windows 11, on an X server of
# its own, as the Windows settings of SCENARIO make it look, each with an
# accent colour set as Windows sets one: light (the apps' light theme), dark
# (their dark theme), 144dpi (light, at 144 dpi) or japanese (light, in code
# page 932). Form1 opens at its size (half as large again at 144 dpi), and
# the window's picture shows the theme, a light or a dark window; "abc" and
# Alt+G give its digest, and the input, selected, is in the accent colour;
# in Japanese, a line of Japanese with an emoji is drawn whole. With
# MD5DIGEST_LOOK_PICTURES, the picture is also written in that folder, as
# windows-SCENARIO.png.
#   look_test.sh SCENARIO ZIP TEST_FACTS
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
scenario=$1
zip=$2
test_facts=$3
text=

# Windows' own default accent, #0078d4, as it keeps it: 0xAABBGGRR.
accent=0078d4
accent_dword=0xff$(printf '%s' "$accent" | sed -E 's/(..)(..)(..)/\3\2\1/')
case $scenario in
    light) light=1 dpi=96 ;;
    dark) light=0 dpi=96 ;;
    144dpi) light=1 dpi=144 ;;
    japanese) light=1 dpi=96 text="日本語のダイジェスト 🎌 テキスト" ;;
    *) fail "no scenario $scenario" ;;
esac
scale=$((dpi * 100 / 96))

unpack_zip "$zip"

new_prefix "$scenario"
load_windows_places "$test_facts"
set_value() {
    "$WINE64" reg add "$1" /v "$2" /t REG_DWORD /d "$3" /f >/dev/null 2>&1 || fail "could not set $1\\$2"
}
set_value 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' AppsUseLightTheme "$light"
set_value 'HKCU\Software\Microsoft\Windows\DWM' AccentColor "$accent_dword"
set_value 'HKCU\Control Panel\Desktop' LogPixels "$dpi"
# Wine's desktop takes the screen's dots per inch as it starts: it starts
# again with the program.
"$WINESERVER" -k
timeout 60 "$WINESERVER" -w || fail "the wineserver did not end within 60 s"
locale=en_US.UTF-8
[[ -z $text ]] || locale=ja_JP.UTF-8
start_program "$program" "$locale"
wait_for_window Form1
read -r width height <<<"${place[window]}"
# Qt rounds the scaled size to the nearest pixel.
expected="$(((width * dpi + 48) / 96))x$(((height * dpi + 48) / 96))"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
[[ $geometry == "$expected" ]] || fail "Form1 is $geometry at $dpi dpi, not $expected"

if [[ -z $text ]]; then
    digests_abc
    click_on input
    xdotool key ctrl+a
else
    paste_into input "$text"
    xdotool key End
fi
# The window once it has drawn what it was told: the same picture twice
# running (the cursor blinks slower than that).
picture_is_steady() {
    import -window "$window" "$work/again.png"
    [[ -e $work/window.png ]] &&
        [[ $(/usr/bin/compare -metric AE "$work/window.png" "$work/again.png" null: 2>&1 | cut -d ' ' -f 1) == 0 ]] &&
        return
    mv "$work/again.png" "$work/window.png"
    return 1
}
wait_until 60 picture_is_steady || fail "the window did not stop changing"
[[ -z ${MD5DIGEST_LOOK_PICTURES:-} ]] ||
    /usr/bin/convert "$work/window.png" -strip "$MD5DIGEST_LOOK_PICTURES/windows-$scenario.png"

# colour_at X Y: the picture's colour at that place (device-independent
# pixels), "R G B" from 0 to 255.
colour_at() {
    /usr/bin/convert "$work/window.png" -crop "1x1+$(px "$1")+$(px "$2")" -depth 8 txt:- |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# The window's own background, between the input box and the window's edge.
read -r input_x input_y _ _ <<<"${place[input]}"
read -r r g b <<<"$(colour_at $((input_x / 2)) $((input_y / 2)))"
if ((light)); then
    ((r >= 200 && g >= 200 && b >= 200)) || fail "the light window's background is ($r, $g, $b)"
else
    ((r <= 64 && g <= 64 && b <= 64)) || fail "the dark window's background is ($r, $g, $b)"
fi
echo "Form1 opened at $geometry at $dpi dpi; its background is ($r, $g, $b)"

# pixels_in NAME CONDITION: how many pixels of that control's part of the
# picture meet the awk CONDITION on their $1 red, $2 green and $3 blue.
pixels_in() {
    local x y width height
    read -r x y width height <<<"${place[$1]}"
    /usr/bin/convert "$work/window.png" -crop "$(px "$width")x$(px "$height")+$(px "$x")+$(px "$y")" -depth 8 txt:- |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk "$2"' { n++ } END { print n + 0 }'
}
if [[ -n $text ]]; then
    # Drawn whole: dark text across the box, as far as where the emoji stands.
    read -r input_x _ input_width _ <<<"${place[input]}"
    drawn=$(pixels_in input '$1 < 96 && $2 < 96 && $3 < 96')
    ((drawn >= 200)) || fail "the input box shows $drawn pixels of text for \"$text\""
    echo "the input box shows \"$text\" in $drawn pixels of text"
    exit 0
fi
echo "\"abc\" and Alt+G gave its digest"

# The selection is in the accent colour, blue: the input box holds pixels far
# bluer than they are red.
accented=$(pixels_in input '$3 >= 150 && $3 - $1 >= 100')
((accented >= 20)) || fail "the selected input shows $accented pixels of the accent colour"
echo "the selected input shows $accented pixels of the accent colour"
