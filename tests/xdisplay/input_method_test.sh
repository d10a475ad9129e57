#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# An installed md5digest on an X server of its own, typed into through IBus
# with an engine that asks for the text around the cursor (LibThai's, which
# checks Thai input sequences against it): Qt's IBus plugin then sends that
# text to IBus at every change. With a 256 KiB text in the box it sends no
# more than a short text holds, the text around the cursor, not the whole
# text at every key.
#   input_method_test.sh PREFIX TEST_FACTS
set -euo pipefail

program_path=$(realpath "$1")/bin/md5digest
facts=$(realpath "$2")
source "$(dirname "$0")/../support/session.sh"
load_places "$facts"

start_x_desktop
# IBus, its settings (dconf) and its socket's file live in the scratch home,
# on a session bus of their own.
start_session_bus
ibus-daemon --panel=disable --emoji-extension=disable --cache=none --xim=false >"$work/ibus.log" 2>&1 &
pids+=($!)
ibus_is_up() { [[ $(ibus address 2>/dev/null) == unix:* ]]; }
wait_until $patience ibus_is_up || fail "IBus did not start"
wait_until $patience ibus engine libthai || fail "IBus did not take LibThai's engine"
# What the program hands IBus, seen on IBus's own bus.
dbus-monitor --address "$(ibus address)" "interface='org.freedesktop.IBus.InputContext',member='SetSurroundingText'" \
    >"$work/surrounding.log" 2>"$work/monitor.log" &
pids+=($!)

# longest_surrounding: the length, in bytes of UTF-8, of the longest text
# around the cursor sent since the log was last cleared, or nothing.
longest_surrounding() {
    grep -a -o '^ *string "[^"]*' "$work/surrounding.log" | grep -v -e '"IBusText' -e '"IBusAttrList' |
        sed 's/^ *string "//' | awk '{ if (length($0) > longest) longest = length($0) } END { if (NR) print longest }'
}
sent_surrounding() { [[ -n $(longest_surrounding) ]]; }

start_program "$work/program.log" env QT_IM_MODULE=ibus "$program_path"
xdotool mousemove --window "$form" $(middle_of input) click 1
# A Thai letter on the engine's layout (ก): the engine asks for the
# surroundings from then on.
xdotool type --delay 100 'dd'
wait_until $patience sent_surrounding || fail "IBus's engine got no text around the cursor from the program"
short=$(longest_surrounding)

long=$work/long.txt
"$facts" text ascii $((256 * 1024)) >"$long"
xclip -selection clipboard -loops 1 <"$long" &
clipboard=$!
pids+=("$clipboard")
xdotool key ctrl+v
wait_for_exit "$clipboard" || fail "the program did not take the 256 KiB paste"
: >"$work/surrounding.log"
xdotool type --delay 100 'dd'
wait_until $patience sent_surrounding || fail "with a long text, IBus's engine got no text around the cursor"
longest=$(longest_surrounding)
((longest < 4096)) || fail "with 256 KiB in the box the program sent IBus $longest bytes around the cursor"
echo "ok: with 256 KiB in the box, IBus got at most $longest bytes around the cursor ($short with a short text)"
