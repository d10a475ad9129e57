#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Makes the Wine prefix that each Windows test run copies, set to Windows 11
# (WINE64 and WINESERVER name Wine's programs), and the one folder of fonts
# that Qt's offscreen platform reads on Windows: the machine's.
#   make_wine_prefix.sh PREFIX FONTS
set -euo pipefail
prefix=$1
fonts=$2

rm -rf "$prefix" "$fonts"
export WINEPREFIX=$prefix WINEDEBUG=-all
# No window while it sets up, and no offer to download Mono or Gecko.
unset DISPLAY WAYLAND_DISPLAY
export WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$WINESERVER" -k 2>/dev/null || true' EXIT
"$WINE64" wineboot --init
# The Windows that Windows users have now, whose look Qt follows.
"$WINE64" winecfg -v win11
# The prefix is whole once its wineserver, which writes the registry, ends.
timeout 120 "$WINESERVER" --wait

mkdir -p "$fonts"
find /usr/share/fonts -type f \( -name '*.ttf' -o -name '*.ttc' -o -name '*.otf' \) -exec ln -sf -t "$fonts" {} +
