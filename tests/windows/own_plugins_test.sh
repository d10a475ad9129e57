#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# The portable zip's program under Wine, on an X server of its own, with
# Qt's variables set as another Qt product leaves them for every program:
# QT_PLUGIN_PATH at a folder of plugins under Qt's names (copies of the
# program's own), QT_QPA_PLATFORM_PLUGIN_PATH at its platforms and
# QT_QPA_PLATFORM naming a platform that is nowhere. Form1 opens all the
# same, and the program has loaded no file from that folder.
#   own_plugins_test.sh ZIP TEST_FACTS
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
zip=$1
test_facts=$2

unpack_zip "$zip"
stray=$work/elsewhere
cp -a "$(dirname "$program")/plugins" "$stray"
ls "$stray"/platforms/*.dll "$stray"/styles/*.dll >/dev/null || fail "the zip holds no platform and style plugins"

new_prefix own
load_windows_places "$test_facts"
# Wine hands them to Windows programs without their WINE.
export WINEQT_PLUGIN_PATH="Z:$stray" WINEQT_QPA_PLATFORM_PLUGIN_PATH="Z:$stray/platforms" WINEQT_QPA_PLATFORM=nowhere
start_program "$program" en_US.UTF-8
wait_for_window Form1
digests_abc
echo "Form1 opened and digested \"abc\" with Qt's variables at a stray folder"

# Wine maps each DLL that a program loads from its file.
maps=$(cat /proc/"$program_pid"/maps 2>/dev/null || true)
grep -q "$(dirname "$program")/plugins/platforms/" <<<"$maps" || fail "no platform plugin of the program's own is seen loaded"
loaded=$(grep -F "$stray/" <<<"$maps" | awk '{ print $NF }' | sort -u || true)
[[ -z $loaded ]] || fail "the program loaded from the stray folder: $loaded"
echo "its plugins came from its own folder alone"
