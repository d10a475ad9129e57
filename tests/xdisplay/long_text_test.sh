#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# An installed md5digest on a real X server (Xvfb, with a window manager),
# given a long paste through the clipboard: the window goes idle after it,
# and its input box, scrolled to the text's start and to its end, looks as
# the same program's box does holding only the characters that show there.
#   long_text_test.sh PREFIX TEST_FACTS
set -euo pipefail

prefix=$(realpath "$1")
facts=$(realpath "$2")
source "$(dirname "$0")/../support/session.sh"

load_places "$facts"
start_x_desktop
# Whole-pixel glyph advances, as with full hinting on a desktop: with
# fractional ones, a line's end falls a fraction of a pixel elsewhere for
# every length of text before it, in any box.
mkdir -p "$work/config/fontconfig"
cat >"$work/config/fontconfig/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
  </match>
</fontconfig>
EOF
export XDG_CONFIG_HOME=$work/config

# 256 KiB of chat text, an emoji a line; and its first and last 1000
# characters, which a box shows without drawing only what shows.
"$facts" text chat $((256 * 1024)) >"$work/long.txt"
/usr/bin/python3 -c '
import sys
text = open(sys.argv[1], encoding="utf-8").read()
open(sys.argv[2], "w", encoding="utf-8").write(text[:1000])
open(sys.argv[3], "w", encoding="utf-8").write(text[-1000:])' "$work/long.txt" "$work/start.txt" "$work/end.txt"

# The input box as the window shows it, without the focus, so with no cursor.
input_picture() {
    local x y width height
    read -r x y width height <<<"${place[input]}"
    xdotool key Tab
    sleep 0.5
    import -window "$form" -crop "$(px "$width")x$(px "$height")+$(px "$x")+$(px "$y")" +repage "$1"
}

# paste_into_new_window TEXT_FILE LOG: starts the program and pastes the file
# into its input box; sets program and form.
paste_into_new_window() {
    start_program "$2" "$prefix/bin/md5digest"
    xclip -selection clipboard -loops 1 <"$1" &
    xdotool mousemove --window "$form" $(middle_of input) click 1 key ctrl+v
}

# Each scroll end: the box scrolled there by its key, with the cursor off.
for end in start:Home end:End; do
    name=${end%%:*}
    key=${end##*:}
    paste_into_new_window "$work/$name.txt" "$work/$name.log"
    xdotool mousemove --window "$form" $(middle_of input) click 1 key "$key"
    input_picture "$work/plain-$name.png"
    xdotool windowactivate --sync "$form" key alt+F4
    wait_for_exit "$program" || fail "the program did not end"
done

paste_into_new_window "$work/long.txt" "$work/long.log"
settled=$(idle_after "$program" 120)
cpu=$(cpu_percent "$program" 3)
awk -v cpu="$cpu" 'BEGIN { exit !(cpu < 2) }' || fail "after a 256 KiB paste the program still uses $cpu% of a core"
echo "ok: after a 256 KiB paste the window went idle in $settled ms, at $cpu% of a core, its cursor blinking"

for end in start:Home end:End; do
    name=${end%%:*}
    key=${end##*:}
    xdotool mousemove --window "$form" $(middle_of input) click 1 key "$key"
    input_picture "$work/long-$name.png"
    pixels=$(compare -metric AE "$work/plain-$name.png" "$work/long-$name.png" null: 2>&1 || true)
    # ImageMagick 7 adds the normalised count in brackets: "0 (0)".
    pixels=${pixels%% (*}
    [[ $pixels == 0 ]] ||
        fail "scrolled to its $name, the long text's box differs from a box holding what shows there in $pixels pixels"
    echo "ok: scrolled to its $name, the long text's box looks as a box holding only what shows there"
done
xdotool mousemove --window "$form" $(middle_of input) click 1
copied_text_is "$(cat "$work/long.txt")" || fail "the input box does not hold the whole paste"
echo "ok: the input box holds the whole paste"
# The clipboard back from the program, which need not hand 256 KiB on as it
# ends (once seen to take over 30 s with Qt 6.11 and no clipboard manager).
printf 'done' | xclip -selection clipboard -loops 1 &
xdotool windowactivate --sync "$form" key alt+F4
wait_for_exit "$program" || fail "the program did not end after the long paste"
