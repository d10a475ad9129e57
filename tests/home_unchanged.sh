#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Whether the suite left the home folder and the settings of whoever ran it
# as they were: every file and folder under HOME, and under the XDG folders
# where they lie elsewhere, but for the trees given to skip (the sources and
# the build), and the settings in the dconf database as dconf (or GSettings)
# reads them.
#   home_unchanged.sh note STATE_DIR SCRATCH_DIR SKIP...   before the suite:
#       notes them in STATE_DIR, and empties SCRATCH_DIR, the tests' homes
#   home_unchanged.sh check STATE_DIR SCRATCH_DIR SKIP...  after it: fails,
#       naming them, on what is new, changed or gone since
set -euo pipefail

mode=$1
state=$2
scratch=$3
shift 3

roots=()
for root in "$HOME" "${XDG_CONFIG_HOME:-}" "${XDG_CACHE_HOME:-}" "${XDG_DATA_HOME:-}" "${XDG_STATE_HOME:-}"; do
    [[ -d $root ]] || continue
    root=$(realpath "$root")
    [[ " ${roots[*]} " == *" $root "* ]] || roots+=("$root")
done
prune=()
for skip in "$@"; do
    prune+=(-path "$(realpath -m "$skip")" -o)
done

# Every path with its type, and a file's size and modification time; a
# folder's own time changes with whatever it holds, which is listed anyway.
listing() {
    for root in "${roots[@]}"; do
        find "$root" -xdev \( "${prune[@]}" -false \) -prune -o \
            \( -type d -printf '%p\td\n' -o -printf '%p\t%y\t%s\t%T@\n' \) 2>/dev/null || true
    done | LC_ALL=C sort
}
# The settings as dconf reads them, or else as GSettings reads them back. A
# dconf reader leaves a file in its runtime folder, or else in the home
# folder's cache: here, in a runtime folder of the check's own.
settings() {
    mkdir -p -m 0700 "$state/runtime"
    export XDG_RUNTIME_DIR=$state/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$state/no-session-bus
    if command -v dconf >/dev/null; then
        dconf dump / 2>/dev/null || true
    elif command -v gsettings >/dev/null; then
        gsettings list-recursively 2>/dev/null || true
    fi
}

case $mode in
    note)
        rm -rf "$state" "$scratch"
        mkdir -p "$state" "$scratch"
        listing >"$state/files"
        settings >"$state/settings"
        echo "noted $(wc -l <"$state/files") paths under ${roots[*]:-no home folder}"
        ;;
    check)
        [[ -e $state/files ]] || { echo "FAIL: nothing was noted before the suite in $state" >&2; exit 1; }
        listing >"$state/files-after"
        settings >"$state/settings-after"
        changed=$(LC_ALL=C diff "$state/files" "$state/files-after" | sed -n 's/^> /changed or new: /p; s/^< /was: /p' || true)
        settings=$(diff "$state/settings" "$state/settings-after" || true)
        if [[ -n $changed || -n $settings ]]; then
            echo "FAIL: the suite changed the home folder or the settings of whoever ran it" >&2
            echo "(another program of yours that wrote there meanwhile is listed too)" >&2
            [[ -z $changed ]] || printf '%s\n' "$changed" >&2
            [[ -z $settings ]] || printf 'dconf settings:\n%s\n' "$settings" >&2
            exit 1
        fi
        echo "ok: the suite left $(wc -l <"$state/files") paths under ${roots[*]:-no home folder} and the settings as they were"
        ;;
    *) echo "usage: home_unchanged.sh note|check STATE_DIR SCRATCH_DIR SKIP..." >&2; exit 2 ;;
esac
