#!/usr/bin/env bash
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
source bench/window_programs.sh
# A window manager makes the window active, so that its input box has the
# focus and its cursor blinks.
start_openbox

# run PROGRAM SCRIPT KIB: prints "settled_ms idle_cpu go_ms".
run() {
    env QT_QPA_PLATFORM=xcb LD_PRELOAD="$driver" BENCH_IDLE_SCRIPT="$2" \
        BENCH_IDLE_BYTES=$(($3 * 1024)) BENCH_IDLE_LIMIT_S="${LIMIT:-120}" "$1" 2>/dev/null |
        awk '{ v[$1] = $2 } END { print v["settled_ms"], v["idle_cpu"], v["go_ms"] }'
}

echo "md5digest against bare_window on Xvfb, on $(nproc) cores of $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
printf '%-9s %6s | %-31s | %-27s | %s\n' script size "paste to idle: ours / bare" "CPU in the 5 s after" "Go: ours / bare"
for kib in ${SIZES:-64 256 1024 10240}; do
    for script in ${SCRIPTS:-ascii cyrillic cjk chat mixed}; do
        read -r ours_settled ours_cpu ours_go < <(run "$program" "$script" "$kib")
        read -r bare_settled bare_cpu bare_go < <(run "$bare" "$script" "$kib")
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
