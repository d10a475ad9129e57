#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# The portable zip's program under Wine, on an X server of its own, worked
# from the keyboard: Form1 opens at its size; "abc" and Alt+G give its
# digest; "Grüße" gives the MD5 of its code page 1252 bytes; a character
# that the code page lacks ends Go in the error box, which names it and the
# code page, and the window stays with the text and that character selected,
# which the person can change and digest; and without ferrolk.dll, the first
# Go's error box names the library, and the program ends with status 1.
#   real_window_test.sh ZIP TEST_FACTS
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
zip=$1
test_facts=$2

unpack_zip "$zip"

no_error_box() { ! has_window "$error_title"; }

western=en_US.UTF-8
new_prefix western
load_windows_places "$test_facts"
start_program "$program" "$western"
wait_for_window Form1
read -r width height <<<"${place[window]}"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
[[ $geometry == "${width}x$height" ]] || fail "Form1 is $geometry, not ${width}x$height"

digests_abc
echo "Form1 opened at ${width}x$height; \"abc\" and Alt+G gave its digest"

# printf 'Gr\xfc\xdfe' | md5sum
paste_into input "Grüße"
xdotool key alt+g
wait_until 30 box_shows output 2c987648c54e9054bf8c8c916b17d5c0 ||
    fail "\"Grüße\" gave \"$(copied_from output)\", not the digest of its code page 1252 bytes"
echo "\"Grüße\" gave the digest of its code page 1252 bytes"

paste_into input "ab漢c"
xdotool key alt+g
message=$(error_box_text)
[[ $message == *U+6F22* && $message == *1252* ]] || fail "the error box said: $message"
xdotool key Return
wait_until 30 no_error_box || fail "the error box stayed open"
has_ended "$program_pid" && fail "the program ended after the error box"
wait_for_window Form1
# The text as it was, the character outside the code page selected for the
# person to change: copied alone, then gone at a backspace.
wait_until 20 selection_is 漢 || fail "the input box's selection is \"$copied\", not the character outside the code page"
xdotool key BackSpace
wait_until 30 box_shows input abc || fail "after a backspace the input box holds \"$(copied_from input)\", not \"abc\""
xdotool key alt+g
wait_until 30 box_shows output "$abc_digest" ||
    fail "Go after the change gave \"$(copied_from output)\""
wmctrl -i -c "$window"
wait_for_program_exit
((status == 0)) || fail "the program ended with status $status when closed, not 0"
echo "a character outside code page 1252 was named in the error box (\"$message\"), and the window stayed" \
    "with the text, the character selected; changed, it digested, and closed with status 0"

alone=$work/alone
mkdir "$alone"
cp -a "$(dirname "$program")/." "$alone"
rm "$alone/ferrolk.dll"
new_prefix alone
start_program "$alone/md5digest.exe" "$western"
wait_for_window Form1
xdotool key alt+g
message=$(error_box_text)
[[ $message == *ferrolk.dll* ]] || fail "the error box said: $message"
xdotool key Return
wait_for_program_exit
((status == 1)) || fail "the program ended with status $status without its library, not 1"
echo "without ferrolk.dll the first Go's error box named it (\"$message\") and the program ended with status 1"
