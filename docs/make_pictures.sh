#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The README's pictures of md5digest, as installed in /usr, on Xvfb under
# openbox: the window with a typed line and its digest (window.png), the same
# on GNOME's settings with DejaVu Sans 10 (gnome-dejavu-after.png), and on
# German, Japanese and Arabic desktops the window with a digest and the input
# box's context menu open (window-LANGUAGE-menu.png) and, without the digest
# library, the window and the error box that Go then brings, side by side
# (window-LANGUAGE-error.png), each cropped to what the program shows.
#   docs/make_pictures.sh [BUILD_DIR]        (build-dev unless given)
# The build is installed into a layer over /usr that only this script sees
# (a mount namespace of its own, as an unprivileged user too), so that the
# error box names the folders the package installs to; the locales are made
# for it alone (localedef into a scratch LOCPATH), so that the error box
# gives the system's reason in that desktop's language.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${MD5DIGEST_PICTURES_BUILD:-} ]]; then
    scripts/install-deps docs
    build=$(realpath "${1:-build-dev}")
    [[ -x $build/tests/support/test_facts ]] || { echo "make_pictures: build $build first (scripts/test)" >&2; exit 1; }
    MD5DIGEST_PICTURES_BUILD=$build exec unshare --user --map-root-user --mount -- "$0"
fi
build=$MD5DIGEST_PICTURES_BUILD
shots=$(realpath docs)
source tests/support/session.sh
load_places "$build/tests/support/test_facts"
read -r _ input_y <<<"$(middle_of input)"
convert=/usr/bin/convert

# The build installed in /usr.
DESTDIR=$work/layer cmake --install "$build" --prefix /usr >"$work/install.log"
mkdir "$work/overlay-work"
mount -t overlay overlay -o "lowerdir=/usr,upperdir=$work/layer/usr,workdir=$work/overlay-work" /usr ||
    fail "could not lay the build over /usr (unprivileged overlay mounts need Linux 5.11)"

export LOCPATH=$work/locales
for locale in de_DE ja_JP ar_EG; do
    mkdir -p "$LOCPATH"
    localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" 2>>"$work/localedef.log" ||
        fail "could not make the locale $locale.UTF-8"
done

# shoot FILE: the screen, cropped to what is not the black root window.
shoot() {
    sleep 0.5
    import -window root "$work/screen.png"
    "$convert" "$work/screen.png" -bordercolor black -border 1 -trim +repage -strip "$1"
}

# run LOCALE [X [ENV...]]: starts the installed program on a desktop in
# LOCALE (or C), with ENV, and moves its window to X (40) on the screen.
run() {
    local locale=$1 x=${2:-40}
    shift $(($# < 2 ? $# : 2))
    start_program "$work/program.log" env LANG="$locale.UTF-8" LANGUAGE="${locale/C/}" "$@" /usr/bin/md5digest
    xdotool windowmove --sync "$form" "$x" 40 windowactivate --sync "$form"
}

# type_and_go: the line typed into the input box, and Go.
type_and_go() {
    xdotool mousemove --window "$form" $(middle_of input) click 1 type --delay 20 "$typed_line"
    xdotool key alt+g
    sleep 0.5
}

# close_window: closes the window and waits for the program to end.
close_window() {
    xdotool windowactivate --sync "$form" key alt+F4
    wait_for_exit "$program" || fail "the program did not end"
}

start_x_desktop

# For the README's first picture: the selection cleared (a click at the input
# box's end), the pointer off the controls (in the window's corner).
run C
type_and_go
read -r x y width height <<<"${place[input]}"
read -r window_width window_height <<<"${place[window]}"
xdotool mousemove --window "$form" $((x + width - 3)) $((y + height / 2)) click 1 \
    mousemove --window "$form" $((window_width - 12)) $((window_height - 13))
sleep 0.5
import -window "$form" -strip "$shots/window.png"
close_window

use_desktop gnome-dejavu
run C 40 "${desktop[@]}"
type_and_go
import -window "$form" -strip "$shots/gnome-dejavu-after.png"
close_window

for locale in de_DE ja_JP ar_EG; do
    language=${locale%%_*}
    # A menu opens beside the pointer, on the side the language runs to;
    # near the box's start, so that it hides neither the boxes nor Go.
    if [[ $language == ar ]]; then window_x=300 menu_x=30; else window_x=40 menu_x=250; fi
    run "$locale" "$window_x"
    type_and_go
    xdotool mousemove --window "$form" "$menu_x" "$input_y" click 3
    shoot "$shots/window-$language-menu.png"
    xdotool key Escape
    close_window
done

# The same install without its digest library.
rm /usr/lib/*/md5digest/libferrolk.so*
for locale in de_DE ja_JP ar_EG; do
    language=${locale%%_*}
    # Beside the window, which it would otherwise hide, on the side the
    # language runs to.
    if [[ $language == ar ]]; then window_x=420 box_x=40; else window_x=40 box_x=370; fi
    run "$locale" "$window_x"
    xdotool key alt+g
    sleep 1
    box=$(xdotool getactivewindow)
    [[ $box != "$form" ]] || fail "no error box in $locale"
    xdotool windowmove --sync "$box" "$box_x" 40 mousemove 0 0
    shoot "$shots/window-$language-error.png"
    xdotool key Return
    wait_for_exit "$program" || fail "the program did not end after its error box in $locale"
done
echo "ok: pictures in $shots"
