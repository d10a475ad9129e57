#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# The NSIS installer under Wine, silent (/S) as an administrator's scripted
# install, in one scenario of these:
#   fresh_install    the program in Program Files, one Start-menu entry, the
#                    Uninstall key in HKLM with its location and size
#   upgrade_closed   the installer run again over it leaves the same files
#   upgrade_running  run again while the installed program runs, it changes
#                    nothing and ends with status 2, and the open window goes
#                    on digesting; run by hand, it asks to close the program,
#                    and Cancel changes nothing; once the program is closed,
#                    it upgrades
#   per_user         /CurrentUser: the user's own programs folder, the key in
#                    HKCU, nothing for everyone; its uninstall leaves nothing
#   uninstall        the Uninstall key's quiet uninstall leaves nothing behind
# Each ends with the installed program digesting "abc" in its window, or with
# nothing left of it.
#   installer_test.sh SCENARIO INSTALLER TEST_FACTS
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
scenario=$1
installer=$2
test_facts=$3
display_name="MD5 Digest"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\md5digest'

new_prefix installer
load_windows_places "$test_facts"
machine_folder="$WINEPREFIX/drive_c/Program Files/$display_name"
user_folder=$(cd "$WINEPREFIX/drive_c/users" && find "$PWD" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
user_folder="$user_folder/AppData/Local/Programs/$display_name"

# What the prefix holds: its files and registry keys, less Wine's own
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
# The registry is whole on disk once the prefix's wineserver has ended.
settled_snapshot() {
    WINEPREFIX=$WINEPREFIX timeout 60 "$WINESERVER" --wait || true
    snapshot
}
# What a folder holds, each file with its size and time.
listing() {
    (cd "$1" && find . -printf '%P %s %T@\n' | sort)
}

# run_installer ARGUMENTS...: the installer, silent, to its end; sets status.
run_installer() {
    "$WINE64" "$installer" /S "$@" >>"$work/installer.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    wait_for_exit "$pid" 180 || fail "the installer did not end within 180 s"
}

# asks_to_close: the installer, run by hand with Enter through its pages,
# puts a question box over its own window (Wine's boxes copy no text), and
# Cancel (Escape) there ends it with status 2.
asks_to_close() {
    "$WINE64" "$installer" >>"$work/installer.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    wait_until 120 question_shows || fail "the installer asked nothing within 120 s"
    xdotool windowactivate --sync "$question_box" key Escape
    wait_for_exit "$pid" 60 || fail "the installer did not end after Cancel"
    ((status == 2)) || fail "the installer cancelled at the question ended with status $status, not 2"
}
question_shows() {
    local windows
    mapfile -t windows < <(xdotool search --onlyvisible --name "^$display_name Setup" 2>/dev/null)
    if ((${#windows[@]} == 1)); then
        xdotool windowactivate "${windows[0]}" key Return 2>/dev/null || true
        sleep 1
    fi
    ((${#windows[@]} > 1)) && question_box=${windows[-1]}
}

# key_value ROOT NAME: the value NAME of the Uninstall key in ROOT (HKLM or
# HKCU), as reg prints it; nothing if there is none.
key_value() {
    "$WINE64" reg query "$1\\$uninstall_key" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
has_key() {
    "$WINE64" reg query "$1\\$uninstall_key" >/dev/null 2>&1
}
windows_path() {
    printf 'C:%s' "${1#"$WINEPREFIX/drive_c"}" | tr / '\\'
}

# installed FOLDER ROOT START_MENU: the program, its library, its licences
# and its uninstaller in FOLDER; the Uninstall key in ROOT with the
# folder, the size and the quiet uninstall; one Start-menu entry, in
# START_MENU, and none to uninstall.
installed() {
    local folder=$1 root=$2 start_menu=$3
    for file in md5digest.exe ferrolk.dll Uninstall.exe LICENSE.txt licenses/Qt; do
        [[ -e $folder/$file ]] || fail "no $file in $folder: $(ls "$folder" 2>&1)"
    done
    has_key "$root" || fail "no Uninstall key in $root"
    [[ $(key_value "$root" InstallLocation) == "$(windows_path "$folder")" ]] ||
        fail "InstallLocation is \"$(key_value "$root" InstallLocation)\", not $(windows_path "$folder")"
    local size
    size=$(key_value "$root" EstimatedSize)
    [[ $size == 0x* ]] && ((size > 1000)) || fail "EstimatedSize is \"$size\""
    [[ $(key_value "$root" QuietUninstallString) == *Uninstall.exe*/S* ]] ||
        fail "QuietUninstallString is \"$(key_value "$root" QuietUninstallString)\""
    local entries
    entries=$(cd "$WINEPREFIX/drive_c" && find . -path '*/Start Menu/*' -name '*.lnk')
    [[ $entries == "./${start_menu#"$WINEPREFIX/drive_c/"}/$display_name.lnk" ]] ||
        fail "the Start menu holds \"$entries\", not one entry $display_name in $start_menu"
    echo "installed in $(windows_path "$folder"), the key in $root (size $((size)) KiB), one Start-menu entry"
}
machine_start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
user_start_menu="${user_folder%/AppData/Local/*}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

# digests FOLDER: the program there opens Form1, digests "abc" and ends
# cleanly when closed.
digests() {
    start_program "$1/md5digest.exe" en_US.UTF-8
    wait_for_window Form1
    digests_abc
    close_program
    echo "the installed program digested \"abc\""
}
close_program() {
    wmctrl -i -c "$window"
    wait_for_program_exit
    ((status == 0)) || fail "the installed program ended with status $status"
}

# uninstall ROOT FOLDER: runs the Uninstall key's quiet uninstall, as
# Windows' settings do, and waits for the folder to go; the uninstaller runs
# on from a copy of itself.
uninstall() {
    local command program arguments
    command=$(key_value "$1" QuietUninstallString)
    program=${command#\"}
    program=${program%%\"*}
    read -ra arguments <<<"${command#\""$program"\"}"
    "$WINE64" "$program" "${arguments[@]}" >>"$work/installer.log" 2>&1 || fail "$command failed"
    gone() { [[ ! -e $2 ]] && ! has_key "$1"; }
    wait_until 120 gone "$1" "$2" || fail "the uninstall left $(ls "$2" 2>&1)"
}
nothing_left() {
    settled_snapshot >"$work/after"
    diff "$work/before" "$work/after" >"$work/left-behind.log" || fail "the uninstall left behind what the diff says"
    echo "the uninstall left nothing behind"
}

settled_snapshot >"$work/before"
case $scenario in
    fresh_install)
        run_installer
        ((status == 0)) || fail "the installer ended with status $status"
        installed "$machine_folder" HKLM "$machine_start_menu"
        ! has_key HKCU && [[ ! -e $user_folder ]] || fail "a fresh install for everyone left something for the user"
        digests "$machine_folder" ;;
    upgrade_closed)
        run_installer
        listing "$machine_folder" | cut -d ' ' -f 1 >"$work/first"
        run_installer
        ((status == 0)) || fail "the upgrade ended with status $status"
        installed "$machine_folder" HKLM "$machine_start_menu"
        listing "$machine_folder" | cut -d ' ' -f 1 | diff "$work/first" - >"$work/files.log" ||
            fail "the upgrade left other files than the first install"
        digests "$machine_folder" ;;
    upgrade_running)
        run_installer
        start_program "$machine_folder/md5digest.exe" en_US.UTF-8
        wait_for_window Form1
        listing "$machine_folder" >"$work/first"
        run_installer
        ((status == 2)) || fail "the upgrade beside the running program ended with status $status, not 2"
        listing "$machine_folder" | diff "$work/first" - >"$work/files.log" ||
            fail "the refused upgrade changed the installation"
        installed "$machine_folder" HKLM "$machine_start_menu"
        digests_abc
        echo "beside the running program the silent upgrade changed nothing, and the open window went on digesting"
        asks_to_close
        listing "$machine_folder" | diff "$work/first" - >"$work/files.log" ||
            fail "the upgrade cancelled at the question changed the installation"
        echo "run by hand, the installer asked to close the program, and Cancel changed nothing"
        close_program
        run_installer
        ((status == 0)) || fail "the upgrade after the program closed ended with status $status"
        installed "$machine_folder" HKLM "$machine_start_menu"
        digests "$machine_folder" ;;
    per_user)
        run_installer /CurrentUser
        ((status == 0)) || fail "the installer ended with status $status"
        installed "$user_folder" HKCU "$user_start_menu"
        ! has_key HKLM && [[ ! -e $machine_folder ]] || fail "a per-user install left something for everyone"
        digests "$user_folder"
        uninstall HKCU "$user_folder"
        nothing_left ;;
    uninstall)
        run_installer
        installed "$machine_folder" HKLM "$machine_start_menu"
        digests "$machine_folder"
        uninstall HKLM "$machine_folder"
        nothing_left ;;
    *) fail "no scenario $scenario" ;;
esac
