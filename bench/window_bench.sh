#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Times md5digest against bare_window (the same three controls, no digest)
# from launch to the window shown, and from launch through a paste of 1 MiB
# and 10 MiB, Go and the result shown; with the peak memory of each. Runs
# offscreen and on Xvfb, and prints every figure as a ratio to bare_window's.
# The two programs run in turns; wall times on a shared machine still swing
# by a third from run to run, so the offscreen cases are also counted in
# instructions (callgrind), which do not; start-up also on German and
# Japanese desktops, where the program loads translations.
#   bench/window_bench.sh [BUILD_DIR]
#   RUNS=N start-up runs (30), PASTE_RUNS=N runs of the 1 MiB paste (15)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps bench
source bench/window_programs.sh
start_xvfb 1024x768
runs=${RUNS:-30}
paste_runs=${PASTE_RUNS:-15}

# measure PLATFORM PASTE_BYTES PROGRAM: one launch; appends its wall time in
# ms and its peak memory in KiB to the files named by the program.
measure() {
    local start end name
    name=$(basename "$3")
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/$name.kib" env QT_QPA_PLATFORM="$1" \
        DRIVER_PASTE_BYTES="$2" LD_PRELOAD="$driver" "$3" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) | awk '{ print $1 / 1000 }' >>"$work/$name.ms"
    tail -n 1 "$work/$name.kib" >>"$work/$name.peak"
}

# compare LABEL PLATFORM PASTE_BYTES RUNS: the two programs in turns, so that
# the machine's drift falls on both alike; a warm-up launch of each first.
compare() {
    local label=$1 platform=$2 bytes=$3 count=$4 ours theirs
    ours=$(basename "$program")
    theirs=$(basename "$bare")
    measure "$platform" "$bytes" "$program"
    measure "$platform" "$bytes" "$bare"
    rm -f "$work"/*.ms "$work"/*.peak
    for i in $(seq "$count"); do
        if ((i % 2)); then
            measure "$platform" "$bytes" "$program"
            measure "$platform" "$bytes" "$bare"
        else
            measure "$platform" "$bytes" "$bare"
            measure "$platform" "$bytes" "$program"
        fi
    done
    awk -v label="$label" -v platform="$platform" \
        -v to="$(median <"$work/$ours.ms")" -v tt="$(median <"$work/$theirs.ms")" \
        -v mo="$(median <"$work/$ours.peak")" -v mt="$(median <"$work/$theirs.peak")" 'BEGIN {
        printf "%-22s %-10s time %7.1f ms / %7.1f ms = %5.3fx   peak memory %6.1f MiB / %6.1f MiB = %5.3fx (%+.1f MiB)\n",
            label, platform, to, tt, to / tt, mo / 1024, mt / 1024, mo / mt, (mo - mt) / 1024 }'
}

# instructions LABEL PASTE_BYTES [NAME=VALUE...]: both programs once each,
# offscreen, under callgrind, with those variables set.
instructions() {
    local label=$1 bytes=$2 ours theirs
    ours=$(run_counted "$bytes" "$program" "${@:3}")
    theirs=$(run_counted "$bytes" "$bare" "${@:3}")
    awk -v label="$label" -v ours="$ours" -v theirs="$theirs" 'BEGIN {
        printf "%-22s %-10s instructions %6.1f M / %6.1f M = %5.3fx\n", label, "offscreen", ours / 1e6, theirs / 1e6, ours / theirs }'
}

run_counted() {
    env QT_QPA_PLATFORM=offscreen DRIVER_PASTE_BYTES="$1" LD_PRELOAD="$driver" "${@:3}" \
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$2" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

echo "md5digest against bare_window, medians, on $(machine)"
for platform in offscreen xcb; do
    compare "start-up" $platform 0 "$runs"
    compare "paste 1 MiB and Go" $platform 1048576 "$paste_runs"
    compare "paste 10 MiB and Go" $platform 10485760 4
done
instructions "start-up" 0
# Where the program loads Qt's translations and its own.
instructions "start-up, German" 0 LANG=de_DE.UTF-8 LANGUAGE=de
instructions "start-up, Japanese" 0 LANG=ja_JP.UTF-8 LANGUAGE=ja
instructions "paste 1 MiB and Go" 1048576
