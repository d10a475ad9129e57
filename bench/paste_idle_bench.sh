#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Pastes long texts of several scripts into md5digest and into bare_window
# (the same three controls, no digest) on Xvfb under openbox, where the cursor
# blinks as on a desktop, and reports for each: the time from the paste until the window
# is idle, the share of a core it uses in the 5 s after, and the time Go then
# takes to answer; as ratios to bare_window's, and CPU as absolute shares.
#   bench/paste_idle_bench.sh [BUILD_DIR]
#   SCRIPTS="ascii cyrillic cjk chat mixed", SIZES="64 256 1024 10240" (KiB),
#   LIMIT=N seconds to wait for a window to go idle (120)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps bench
source bench/window_programs.sh
start_xvfb 1024x768
# A window manager makes the window active, so that its input box has the
# focus and its cursor blinks.
start_openbox

# driver_said LOG WORD: waits for the driver's line "WORD VALUE" in LOG and
# prints VALUE, which is the driver's own time of it.
driver_said() {
    wait_until 120 driver_has_said "$1" "$2" || fail "the driver did not say $2"
    echo "$said"
}
driver_has_said() {
    said=$(sed -n "s/^driver: $2 //p" "$1")
    [[ -n $said ]]
}

# run PROGRAM SCRIPT KIB: sets measured to "settled_ms idle_cpu go_ms": from
# the paste until the process is idle (-1 if not within LIMIT s), the share
# of a core it uses in the 5 s after, and from then telling the driver to
# click Go until the output box is painted with the answer.
run() {
    local log=$work/run.log tell=$work/click-go pid pasting settled cpu told answered
    rm -f "$tell"
    env QT_QPA_PLATFORM=xcb LD_PRELOAD="$driver" DRIVER_PASTE_SCRIPT="$2" DRIVER_PASTE_BYTES=$(($3 * 1024)) \
        DRIVER_GO_FILE="$tell" "$1" >"$log" 2>&1 &
    pid=$!
    pids+=("$pid")
    pasting=$(driver_said "$log" pasting)
    settled=$(idle_after "$pid" "${LIMIT:-120}" "$pasting")
    cpu=$(cpu_percent "$pid" 5)
    told=$(now_ms)
    touch "$tell"
    wait "$pid" || fail "$(basename "$1") ended with status $?"
    answered=$(driver_said "$log" answered)
    measured="$settled $cpu $((answered - told))"
}

echo "md5digest against bare_window on Xvfb, on $(machine)"
printf '%-9s %6s | %-31s | %-27s | %s\n' script size "paste to idle: ours / bare" "CPU in the 5 s after" "Go: ours / bare"
for kib in ${SIZES:-64 256 1024 10240}; do
    for script in ${SCRIPTS:-ascii cyrillic cjk chat mixed}; do
        run "$program" "$script" "$kib"
        read -r ours_settled ours_cpu ours_go <<<"$measured"
        run "$bare" "$script" "$kib"
        read -r bare_settled bare_cpu bare_go <<<"$measured"
        awk -v script="$script" -v kib="$kib" -v os="$ours_settled" -v bs="$bare_settled" \
            -v oc="$ours_cpu" -v bc="$bare_cpu" -v og="$ours_go" -v bg="$bare_go" 'BEGIN {
            size = kib >= 1024 ? sprintf("%d MiB", kib / 1024) : sprintf("%d KiB", kib)
            if (os < 0) settled = sprintf("never / %s", bs < 0 ? "never" : sprintf("%.1f s", bs / 1000))
            else if (bs < 0) settled = sprintf("%.1f s / never", os / 1000)
            else settled = sprintf("%.1f s / %.1f s = %.2fx", os / 1000, bs / 1000, os / bs)
            go = (og > 0 && bg > 0) ? sprintf("%d / %d ms = %.2fx", og, bg, og / bg) : sprintf("%s / %s ms", og, bg)
            printf "%-9s %6s | %-31s | %5.1f%% / %5.1f%% of a core | %s\n", script, size, settled, oc, bc, go }'
    done
done
