# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run the Windows program under Wine on an X
# server of their own, which it starts, with a window manager, before Wine
# starts in a prefix, which takes the display it starts with; Wine prefixes
# in scratch, copied from MD5DIGEST_WINE_TEMPLATE, whose wineservers end with
# the session; the program started in a code page; and Form1 worked from the
# keyboard. Every wait has a deadline. WINE64 and WINESERVER name Wine's
# programs.

source "$(dirname "${BASH_SOURCE[0]}")/../support/session.sh"
export WINEDEBUG=${WINEDEBUG:--all}
prefixes=()

end_wine_session() {
    for prefix in "${prefixes[@]}"; do
        WINEPREFIX=$prefix "$WINESERVER" -k 2>/dev/null || true
    done
    end_session
}
trap end_wine_session EXIT

# new_prefix NAME: a fresh Wine prefix in scratch, in WINEPREFIX.
new_prefix() {
    export WINEPREFIX=$work/$1
    cp -a "$MD5DIGEST_WINE_TEMPLATE" "$WINEPREFIX"
    prefixes+=("$WINEPREFIX")
}

# unpack_zip ZIP: unpacks the portable zip in scratch and sets program to
# the md5digest.exe in it.
unpack_zip() {
    cmake -E chdir "$work" cmake -E tar xf "$1"
    program=$(find "$work" -name md5digest.exe)
    [[ -n $program ]] || fail "no md5digest.exe in $1"
}

# digests_abc: "abc" typed into Form1's input box and Alt+G give its digest
# in the output box, or the script fails.
abc_digest=900150983cd24fb0d6963f7d28e17f72
digests_abc() {
    click_on input
    xdotool type abc
    xdotool key alt+g
    wait_until 30 box_shows output "$abc_digest" || fail "\"abc\" gave \"$(copied_from output)\""
}

# start_program PROGRAM LOCALE: starts the Windows PROGRAM in WINEPREFIX in
# that locale, whose code page becomes the active ANSI code page, and sets
# program_pid.
start_program() {
    env LC_ALL="$2" "$WINE64" "$1" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}

# wait_for_window TITLE: waits up to 60 s for a visible window of exactly
# that title and sets window to its id.
has_window() {
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n $window ]]
}
wait_for_window() {
    wait_until 60 has_window "$1" || fail "no window \"$1\" within 60 s"
    timeout 10 xdotool windowactivate --sync "$window" || true
}

# click_on NAME: clicks the middle of that control of the window.
click_on() {
    local x y
    read -r x y <<<"$(middle_of "$1")"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# clipboard_holds TEXT: whether the X clipboard holds TEXT.
clipboard_holds() {
    [[ $(timeout 5 xclip -o -selection clipboard 2>/dev/null) == "$1" ]]
}

# paste_into NAME TEXT: replaces what that box holds with TEXT, through the
# clipboard, which takes any character, where typing takes only ASCII.
paste_into() {
    printf '%s' "$2" | xclip -i -selection clipboard
    wait_until 10 clipboard_holds "$2" || fail "the clipboard did not take the text"
    click_on "$1"
    xdotool key ctrl+a ctrl+v
}

# copy_with ARGS...: empties the clipboard, has xdotool do ARGS (keys that
# copy) and sets copied to what the clipboard then holds; fails if nothing.
copy_with() {
    printf '' | xclip -i -selection clipboard
    xdotool "$@"
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [[ -n $copied ]]
}

# copied_from NAME: prints what that box holds, through the clipboard.
copy_box() {
    click_on "$1"
    copy_with key ctrl+a ctrl+c
}
copied_from() {
    copied=
    wait_until 20 copy_box "$1" || true
    printf '%s' "$copied"
}

# selection_is TEXT: whether the focused box's selection is TEXT, through the
# clipboard; sets copied to what it gave.
selection_is() {
    copy_with key ctrl+c || true
    [[ $copied == "$1" ]]
}

# box_shows NAME TEXT: whether that box holds TEXT.
box_shows() {
    [[ $(copied_from "$1") == "$2" ]]
}

# error_box_text: waits for the error box and prints its title and text, which
# a Windows message box copies with Ctrl+C.
copy_error_box() {
    has_window "$error_title" || return 1
    copy_with windowactivate "$window" key ctrl+c
}
error_box_text() {
    copied=
    wait_until 60 copy_error_box || fail "no error box \"$error_title\" within 60 s"
    printf '%s' "$copied"
}
error_title="Run-time error"

# Form1's places, from the tests' facts program of the build tree, run in the
# prefix at hand with its Qt on MD5DIGEST_TOOLS_WINEPATH.
load_windows_places() {
    load_places env WINEPATH="$MD5DIGEST_TOOLS_WINEPATH" "$WINE64" "$1"
}

# wait_for_program_exit: waits up to 60 s for the program to end and sets
# status to its exit status.
wait_for_program_exit() {
    wait_for_exit "$program_pid" 60 || fail "the program did not end within 60 s"
}

start_xvfb 1024x768
start_openbox
