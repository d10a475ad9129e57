#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Drives an installed md5digest on a real X server (Xvfb, with a window
# manager) through real input events, and reads what it shows back through
# the clipboard and from the window's picture.
#   real_display_test.sh PREFIX TEST_FACTS [SCREENSHOTS_DIR]
# TEST_FACTS is the tests' test_facts program, which gives the controls'
# places and the long text. With SCREENSHOTS_DIR, writes window.png (as the
# README shows it) and gnome-dejavu.png (the digest on GNOME's settings with
# DejaVu Sans) there.
set -euo pipefail

prefix=$(realpath "$1")
facts=$(realpath "$2")
shots=${3:-}
source "$(dirname "$0")/../support/session.sh"

load_places "$facts"

# Starts COMMAND..., logging to LOG, and waits for its window: sets program
# to its process and form to its window, both empty if it did not show.
#   start_program LOG COMMAND...
start_program() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    program=$!
    pids+=("$program")
    form=$(window_named Form1)
    [[ -z $form ]] || xdotool windowactivate --sync "$form"
}

start_xvfb 800x600
# The rest of the suite runs headless; this program must use the X server.
export QT_QPA_PLATFORM=xcb
start_openbox

# A typed text, Go by its access key, and the output box read back.
text='The quick brown fox, 42'
expected=$(printf '%s' "$text" | md5sum | cut -c 1-32)

start_program "$work/program.log" "$prefix/bin/md5digest"
[[ -n $form ]] || fail "the window did not appear"
xdotool mousemove --window "$form" $(middle_of input) click 1
xdotool type --delay 20 "$text"
xdotool key alt+g
xdotool mousemove --window "$form" $(middle_of output) click 1
shown=$(copied_text)
[[ $shown == "$expected" ]] || fail "the output box shows '$shown', not the digest $expected of '$text'"
xdotool mousemove --window "$form" $(middle_of input) click 1
typed=$(copied_text)
[[ $typed == "$text" ]] || fail "the input box holds '$typed', not '$text'"
echo "ok: Alt+G showed $shown for '$text'"

# For the README: the selection cleared (a click at the input box's end), the
# pointer off the controls (in the window's corner).
if [[ -n $shots ]]; then
    read -r x y width height <<<"${place[input]}"
    read -r window_width window_height <<<"${place[window]}"
    xdotool mousemove --window "$form" $((x + width - 3)) $((y + height / 2)) click 1 \
        mousemove --window "$form" $((window_width - 12)) $((window_height - 13))
    sleep 0.3
    import -window "$form" "$shots/window.png"
fi

xdotool windowactivate --sync "$form" key alt+F4
wait_for_exit "$program" || fail "the program did not end when its window closed"
[[ $status == 0 ]] || fail "closing the window ended the program with status $status"
echo "ok: closing the window ended the program with status 0"

# The output box as the window shows it (the box's place in the window).
output_picture() {
    local x y width height
    read -r x y width height <<<"${place[output]}"
    sleep 0.5
    import -window "$form" -crop "$(px "$width")x$(px "$height")+$(px "$x")+$(px "$y")" +repage "$1"
}

# Desktop settings under which the desktop's font is too big for the boxes:
# the whole digest must show after Go. A digest wider than its box shows
# another part of it with the cursor at its start than at its end; the
# picture stays the same only if all of it shows.
#   whole_digest_shows LABEL SCALE [VARIABLE=VALUE ...]    SCALE in per cent
whole_digest_shows() {
    local label=$1 scale=$2 expected pixels
    shift 2
    expected=$(printf '%s' "$text" | md5sum | cut -c 1-32)
    start_program "$work/$label.log" env "$@" "$prefix/bin/md5digest"
    [[ -n $form ]] || fail "the window did not appear on $label"
    output_picture "$work/$label-empty.png"
    xdotool mousemove --window "$form" $(middle_of input) click 1
    xdotool type --delay 20 "$text"
    xdotool key alt+g
    output_picture "$work/$label-after-go.png"
    [[ -z $shots ]] || import -window "$form" "$shots/$label.png"
    for key in Home End; do
        xdotool mousemove --window "$form" $(middle_of output) click 1 key "$key" Tab
        output_picture "$work/$label-after-$key.png"
    done
    xdotool mousemove --window "$form" $(middle_of output) click 1
    [[ $(copied_text) == "$expected" ]] || fail "on $label, Go did not show the digest $expected"

    compare -metric AE "$work/$label-empty.png" "$work/$label-after-go.png" null: 2>/dev/null &&
        fail "on $label, the output box looks empty after Go"
    for key in Home End; do
        pixels=$(compare -metric AE "$work/$label-after-go.png" "$work/$label-after-$key.png" null: 2>&1 || true)
        # ImageMagick 7 adds the normalised count in brackets: "0 (0)".
        pixels=${pixels%% (*}
        [[ $pixels == 0 ]] ||
            fail "on $label, the output box shows another part of the digest with its cursor at the $key ($pixels pixels differ): the digest is wider than the box"
    done
    echo "ok: on $label the whole digest shows after Go"
    xdotool windowactivate --sync "$form" key alt+F4
    wait_for_exit "$program" || fail "the program did not end on $label"
}

# Qt's GTK theme, as on GNOME, with DejaVu Sans 10 (GTK's default size);
# KDE's own settings with Noto Sans 11; a 144 dpi screen, unscaled and scaled.
mkdir -p "$work/gnome/gtk-3.0" "$work/kde"
printf '[Settings]\ngtk-font-name=DejaVu Sans 10\n' >"$work/gnome/gtk-3.0/settings.ini"
printf '[General]\nfont=Noto Sans,11,-1,5,50,0,0,0,0,0\n' >"$work/kde/kdeglobals"
whole_digest_shows gnome-dejavu 100 XDG_CURRENT_DESKTOP=GNOME XDG_CONFIG_HOME="$work/gnome"
whole_digest_shows kde-noto 100 XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$work/kde"
whole_digest_shows 144dpi-unscaled 100 QT_FONT_DPI=144 QT_ENABLE_HIGHDPI_SCALING=0
whole_digest_shows 144dpi-scaled 150 QT_FONT_DPI=144

# window_changes COUNT: prints the times, in ms, of the first COUNT changes of
# the window's picture, looking for at most 12 s: with nothing else going on,
# the cursor's blinking. (xwd, not import: it is quick enough to see every
# change even on a loaded machine.)
window_changes() {
    local count=$1 seen=0 last= now picture end=$(($(date +%s%3N) + 12000))
    while ((seen < count && (now = $(date +%s%3N)) < end)); do
        picture=$(xwd -silent -id "$form" | md5sum)
        if [[ -n $last && $picture != "$last" ]]; then
            echo "$now"
            ((++seen))
        fi
        last=$picture
        sleep 0.02
    done
}

# A long paste of chat text, an emoji a line: once laid out, the window goes
# idle, Go digests it whole, and with a short text again the cursor blinks at
# the desktop's rate (1200 ms under Qt's GTK theme).
chat=$work/chat.txt
"$facts" text chat $((256 * 1024)) >"$chat"
start_program "$work/paste.log" env XDG_CURRENT_DESKTOP=GNOME XDG_CONFIG_HOME="$work/gnome" "$prefix/bin/md5digest"
[[ -n $form ]] || fail "the window did not appear for the long paste"
xclip -selection clipboard -loops 1 <"$chat" &
xdotool mousemove --window "$form" $(middle_of input) click 1 key ctrl+v
idle_after "$program" 120 >/dev/null
cpu=$(cpu_percent "$program" 3)
awk -v cpu="$cpu" 'BEGIN { exit !(cpu < 2) }' || fail "after a 256 KiB paste the program still uses $cpu% of a core"
echo "ok: after a 256 KiB paste with emoji the program settled at $cpu% of a core"
xdotool key alt+g
xdotool mousemove --window "$form" $(middle_of output) click 1
expected=$(md5sum <"$chat" | cut -c 1-32)
[[ $(copied_text) == "$expected" ]] || fail "Go did not show the digest $expected of the long paste"
echo "ok: Go digested the long paste whole"

xdotool mousemove --window "$form" $(middle_of input) click 1 key ctrl+a
xdotool type "abc"
mapfile -t changes < <(window_changes 6)
((${#changes[@]} >= 6)) || fail "with a short text again the cursor changed only ${#changes[@]} times in 12 s"
intervals=$(for ((i = 1; i < ${#changes[@]}; i++)); do echo $((changes[i] - changes[i - 1])); done | sort -n)
median=$(sed -n "$(( ($(wc -l <<<"$intervals") + 1) / 2 ))p" <<<"$intervals")
((median > 450 && median < 750)) || fail "with a short text the cursor blinks every $median ms, not every 600 ms"
echo "ok: with a short text again the cursor blinks every $median ms"
xdotool windowactivate --sync "$form" key alt+F4
wait_for_exit "$program" || fail "the program did not end after the long paste"

# The same install without its digest library: an error box at the first Go.
cp -a "$prefix" "$work/broken"
find "$work/broken" -name 'libferrolk.so*' -delete

start_program "$work/broken.log" "$work/broken/bin/md5digest"
[[ -n $form ]] || fail "the window did not appear without its library"
xdotool key alt+g
box=$(window_named 'Run-time error')
[[ -n $box && $box != "$form" ]] || fail "no error box appeared at the first Go"
[[ $(xdotool getwindowpid "$box") == "$program" ]] || fail "the error box is not the program's own window"
echo "ok: the first Go opened a second window, the error box"

xdotool windowactivate --sync "$box"
xdotool key Return
wait_for_exit "$program" || fail "the program did not end after its error box closed"
[[ $status != 0 ]] || fail "the program ended with status 0 after an error"
echo "ok: closing the error box ended the program with status $status"
