#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Runs a QtTest suite built for Windows under Wine, in a Wine prefix of its
# own, copied from MD5DIGEST_WINE_TEMPLATE into scratch, and ends that
# prefix's wineserver. Wine hands a Windows program no QT_* variable but as
# WINEQT_*; QtTest under Wine reports only to a file, printed here.
#   wine_run.sh SUITE [ARGUMENTS...]
set -euo pipefail
suite=$1
shift

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=${WINEDEBUG:--all}
end() {
    "$WINESERVER" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap end EXIT
cp -a "$MD5DIGEST_WINE_TEMPLATE" "$WINEPREFIX"
unset DISPLAY WAYLAND_DISPLAY
while IFS= read -r name; do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(compgen -e)

status=0
env LC_ALL="$MD5DIGEST_WINE_LOCALE" "$WINE64" "$suite" "$@" -o "Z:$scratch/report.txt,txt" || status=$?
cat "$scratch/report.txt" 2>/dev/null || echo "wine_run.sh: $suite wrote no report" >&2
exit "$status"
