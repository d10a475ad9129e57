#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# The NSIS installer under Wine, as a user's silent install: the program
# lands in Program Files with a Start-menu entry and an uninstaller; the
# installed program opens Form1 and digests "abc"; the silent uninstall then
# leaves no file and no registry key behind.
#   installer_test.sh INSTALLER TEST_FACTS
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
installer=$1
test_facts=$2
display_name="MD5 Digest"

new_prefix installer
load_windows_places "$test_facts"
# What the prefix holds before: its files and registry keys, less Wine's own
# scratch, the registry's time stamps, and what Wine records of the display,
# the fonts and the network cards as the first window program starts.
snapshot() {
    (cd "$WINEPREFIX" && find drive_c -path '*/[Tt]emp' -prune -o -print | sort)
    { sed -n 's/^\(\[[^]]*\]\).*/HKLM \1/p' "$WINEPREFIX/system.reg"
      sed -n 's/^\(\[[^]]*\]\).*/HKCU \1/p' "$WINEPREFIX/user.reg"; } |
        grep -v -e '^HKLM \[Software\\\\Microsoft\\\\Avalon\.Graphics' \
                -e '^HKLM \[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\NetworkCards' \
                -e '^HKCU \[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\Fonts' |
        sort
}
snapshot >"$work/before"

run_to_end() {
    "$WINE64" "$@" >>"$work/installer.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    wait_until 180 has_ended "$pid" || fail "$* did not end within 180 s"
    wait "$pid" || fail "$* failed"
}
run_to_end "$installer" /S

folder="$WINEPREFIX/drive_c/Program Files/$display_name"
[[ -f $folder/md5digest.exe && -f $folder/ferrolk.dll ]] || fail "the program is not in Program Files: $(ls "$folder")"
[[ -f $folder/Uninstall.exe ]] || fail "no uninstaller in $folder"
entry=$(find "$WINEPREFIX/drive_c" -path "*/Start Menu/Programs/*" -name "$display_name.lnk" | head -n 1)
[[ -n $entry ]] || fail "no Start-menu entry \"$display_name\""
echo "installed in Program Files, with its uninstaller and the Start-menu entry ${entry#"$WINEPREFIX/"}"

start_program "$folder/md5digest.exe" en_US.UTF-8
wait_for_window Form1
click_on input
xdotool type abc
xdotool key alt+g
wait_until 30 box_shows output 900150983cd24fb0d6963f7d28e17f72 ||
    fail "the installed program gave \"$(copied_from output)\" for \"abc\""
wmctrl -i -c "$window"
wait_for_program_exit
((status == 0)) || fail "the installed program ended with status $status"
echo "the installed program digested \"abc\""

# The uninstaller runs on from a copy of itself, which removes the folder.
run_to_end "$folder/Uninstall.exe" /S
gone() { [[ ! -e $folder ]]; }
wait_until 120 gone || fail "the uninstall left $(ls "$folder")"
WINEPREFIX=$WINEPREFIX timeout 60 "$WINESERVER" --wait || true
snapshot >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left-behind.log"; then
    fail "the uninstall left behind what the diff says"
fi
echo "the silent uninstall left nothing behind"
