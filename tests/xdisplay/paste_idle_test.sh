#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# An installed md5digest on an X server of its own, under Qt's GTK theme as
# on GNOME, given a long paste of chat text, an emoji a line: once it has
# laid the text out the program goes idle, Go digests it whole, and with a
# short text again the cursor blinks at the desktop's rate (1200 ms a cycle
# under Qt's GTK theme).
#   paste_idle_test.sh PREFIX TEST_FACTS
# TEST_FACTS is the tests' test_facts program, which gives the controls'
# places and the long text.
set -euo pipefail

program_path=$(realpath "$1")/bin/md5digest
facts=$(realpath "$2")
source "$(dirname "$0")/../support/session.sh"
load_places "$facts"

start_x_desktop

chat=$work/chat.txt
"$facts" text chat $((256 * 1024)) >"$chat"
use_desktop gnome-dejavu
start_program "$work/program.log" env "${desktop[@]}" "$program_path"
# The clipboard's owner ends once it has handed the whole text over.
xclip -selection clipboard -loops 1 <"$chat" &
clipboard=$!
pids+=("$clipboard")
xdotool mousemove --window "$form" $(middle_of input) click 1 key ctrl+v
wait_for_exit "$clipboard" || fail "the program did not take the 256 KiB paste"
idle_after "$program" 120 >/dev/null
cpu=$(cpu_percent "$program" 3)
awk -v cpu="$cpu" 'BEGIN { exit !(cpu < 2) }' || fail "after a 256 KiB paste the program still uses $cpu% of a core"
echo "ok: after a 256 KiB paste with emoji the program settled at $cpu% of a core"

xdotool key alt+g
xdotool mousemove --window "$form" $(middle_of output) click 1
expected=$(md5sum <"$chat" | cut -c 1-32)
copied_text_is "$expected" || fail "Go did not show the digest $expected of the long paste but '$copied'"
echo "ok: Go digested the long paste whole"

# window_changes COUNT: prints the times, in ms, of the first COUNT changes of
# the window's picture, looking for at most 12 s: with nothing else going on,
# the cursor's blinking. (xwd, not import: it is quick enough to see every
# change even on a loaded machine.)
window_changes() {
    local count=$1 seen=0 last= now picture end=$(($(now_ms) + 12000))
    while ((seen < count && (now = $(now_ms)) < end)); do
        picture=$(xwd -silent -id "$form" | md5sum)
        if [[ -n $last && $picture != "$last" ]]; then
            echo "$now"
            ((++seen))
        fi
        last=$picture
        sleep 0.02
    done
}

# A short text again, unselected, and laid out: then only the cursor changes.
xdotool mousemove --window "$form" $(middle_of input) click 1 key ctrl+a
xdotool type "abc"
copied_text_is abc || fail "the input box holds '${copied:0:40}…', not 'abc'"
xdotool key End
idle_after "$program" 120 >/dev/null
mapfile -t changes < <(window_changes 6)
((${#changes[@]} >= 6)) || fail "with a short text again the cursor changed only ${#changes[@]} times in 12 s"
intervals=$(for ((i = 1; i < ${#changes[@]}; i++)); do echo $((changes[i] - changes[i - 1])); done | sort -n)
median=$(sed -n "$(( ($(wc -l <<<"$intervals") + 1) / 2 ))p" <<<"$intervals")
((median > 450 && median < 750)) || fail "with a short text the cursor blinks every $median ms, not every 600 ms"
echo "ok: with a short text again the cursor blinks every $median ms"
xdotool windowactivate --sync "$form" key alt+F4
wait_for_exit "$program" || fail "the program did not end after the long paste"
