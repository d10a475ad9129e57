#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Pastes long texts into md5digest, into bare_window (the same controls as
# plain QLineEdits, no digest) and into Chromium's <input> (bench/input_page.html,
# the same controls as HTML), in turns, on one Xvfb under openbox, and reports
# for each the time from the paste to the input box's first paint, the user's
# time (the paste, then a click on Go, until the answer is painted), and for
# the two Qt programs the peak memory per MiB pasted beyond a short paste's;
# medians, as ratios to bare_window's and to Chromium's.
#   bench/long_text_bench.sh [BUILD_DIR]
#   SCRIPTS="ascii chat mixed", SIZES="64 1024 10240" (KiB), RUNS=N a size
#   (3; one at 10 MiB)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps bench
source bench/window_programs.sh
facts=$build/tests/support/test_facts
[[ -x $facts ]] || { echo "long_text_bench: $facts is missing; build first" >&2; exit 1; }
start_xvfb 1024x768
start_openbox
export QT_QPA_PLATFORM=xcb

# said LOG PREFIX WORD: the value of the line "PREFIX: WORD VALUE" in LOG.
said() {
    sed -n "s/.*$2: $3 \([0-9]*\).*/\1/p" "$1" | head -n 1
}

# run_qt PROGRAM SCRIPT BYTES: one launch; prints "first_paint_ms user_ms peak_kib".
run_qt() {
    local log=$work/qt.log
    /usr/bin/time -f %M -o "$work/peak" env LD_PRELOAD="$driver" DRIVER_PASTE_SCRIPT="$2" \
        DRIVER_PASTE_BYTES="$3" "$1" >"$log" 2>&1 || fail "$(basename "$1") failed on $2 $3"
    local pasting
    pasting=$(said "$log" driver pasting)
    echo "$(($(said "$log" driver painted) - pasting)) $(($(said "$log" driver answered) - pasting)) $(tail -n 1 "$work/peak")"
}

# run_chromium SCRIPT BYTES: the page once, in a fresh profile; prints
# "first_paint_ms user_ms".
run_chromium() {
    local log=$work/chromium.log answered= pid
    "$facts" text "$1" "$2" | python3 -c 'import json, sys; print("const text = " + json.dumps(sys.stdin.read()) + ";")' \
        >"$work/page/text.js"
    rm -rf "$work/profile"
    local sandbox=()
    # Chromium will not start as root with its sandbox.
    [[ $(id -u) -ne 0 ]] || sandbox=(--no-sandbox)
    chromium "${sandbox[@]}" --no-first-run --disable-gpu --disable-quic --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$work/profile" --enable-logging=stderr --v=0 \
        --window-size=312,213 --app="file://$work/page/input_page.html" >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 6000); do
        answered=$(said "$log" page answered)
        [[ -n $answered ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n $answered ]] || fail "Chromium did not answer on $1 $2"
    local pasting
    pasting=$(said "$log" page pasting)
    echo "$(($(said "$log" page painted) - pasting)) $((answered - pasting))"
}

mkdir -p "$work/page"
cp bench/input_page.html "$work/page/"
# The peak memory of a paste of a few bytes and Go on the same display, the
# base of the memory a long paste adds: ours loads the digest library and
# libcrypto at its first Go, about 3 MiB whatever the length.
base_kib() {
    /usr/bin/time -f %M env LD_PRELOAD="$driver" DRIVER_PASTE_BYTES=16 "$1" 2>&1 >/dev/null | tail -n 1
}
ours_base=$(base_kib "$program")
bare_base=$(base_kib "$bare")

echo "md5digest against bare_window and Chromium $(chromium --version 2>/dev/null | awk '{ print $2 }') on Xvfb, medians, on $(machine)"
printf '%-6s %7s %4s | %-40s | %-40s | %s\n' text size runs "paste to first paint: ours / bare / Chromium" \
    "user's time: ours / bare / Chromium" "memory per MiB: ours / bare"
for kib in ${SIZES:-64 1024 10240}; do
    runs=${RUNS:-3}
    ((kib < 10240)) || runs=1
    for script in ${SCRIPTS:-ascii chat mixed}; do
        bytes=$((kib * 1024))
        rm -f "$work"/*.results
        for _ in $(seq "$runs"); do
            run_qt "$program" "$script" "$bytes" >>"$work/ours.results"
            run_qt "$bare" "$script" "$bytes" >>"$work/bare.results"
            run_chromium "$script" "$bytes" >>"$work/chromium.results"
        done
        column() { cut -d ' ' -f "$2" "$work/$1.results" | median; }
        awk -v script="$script" -v kib="$kib" -v runs="$runs" \
            -v op="$(column ours 1)" -v bp="$(column bare 1)" -v cp="$(column chromium 1)" \
            -v ou="$(column ours 2)" -v bu="$(column bare 2)" -v cu="$(column chromium 2)" \
            -v om="$(column ours 3)" -v bm="$(column bare 3)" -v ob="$ours_base" -v bb="$bare_base" 'BEGIN {
            size = kib >= 1024 ? sprintf("%d MiB", kib / 1024) : sprintf("%d KiB", kib)
            mib = kib / 1024
            omm = (om - ob) / 1024 / mib; bmm = (bm - bb) / 1024 / mib
            printf "%-6s %7s %4d | %6d / %6d / %5d ms = %5.2fx, %6.2fx | %6d / %6d / %5d ms = %5.2fx, %6.2fx | %5.1f / %5.1f MiB = %4.2fx\n",
                script, size, runs, op, bp, cp, op / bp, op / cp, ou, bu, cu, ou / bu, ou / cu, omm, bmm, omm / bmm }'
    done
done
