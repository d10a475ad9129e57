# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run programs on display servers of their own:
# a scratch folder ($work), the processes to end on exit ($pids), a failure
# that shows their logs; starting Xvfb, a window manager, weston and a
# session bus; where Form1's controls are; and how busy a process is.

work=$(mktemp -d)
pids=()
# The tests' Python modules stay as they are in the source tree.
export PYTHONDONTWRITEBYTECODE=1

end_session() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap end_session EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [[ -e $log ]] || continue
        echo "--- $log" >&2
        cat "$log" >&2
    done
    exit 1
}

# start_xvfb WIDTHxHEIGHT: an Xvfb server on a free display, in DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    [[ -s $work/display ]] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    # Xvfb names its display before it takes clients; on a loaded machine the
    # first client can come too soon.
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY takes no clients"
}

# start_openbox: a window manager on DISPLAY, so that windows become active
# and can be closed. On a loaded machine openbox has been seen to give up on a
# display that takes other clients; it is started again while it is not up.
start_openbox() {
    local openbox=
    for _ in $(seq 100); do
        if [[ -z $openbox ]] || ! kill -0 "$openbox" 2>/dev/null; then
            openbox >>"$work/openbox.log" 2>&1 &
            openbox=$!
            pids+=("$openbox")
        fi
        wmctrl -m >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "the window manager did not start"
}

# window_named TITLE: waits up to 20 s for a visible window whose title is
# exactly TITLE and prints its id, or nothing.
window_named() {
    { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -n 1
}

# copied_text: copies all that the focused text box holds and prints it from the
# clipboard, retrying while the program catches up.
copied_text() {
    local text=
    for _ in $(seq 50); do
        xdotool key ctrl+a ctrl+c
        text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
        [[ -n $text ]] && break
        sleep 0.1
    done
    printf '%s' "$text"
}

# wait_for_exit PID [SECONDS]: waits up to SECONDS (30 unless given) for
# process PID to end and sets status to its exit status; returns 1 if it
# still runs. (Not in a $(...) subshell, which cannot wait for this shell's
# children.)
wait_for_exit() {
    for _ in $(seq $((${2:-30} * 10))); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && return 1
    status=0
    wait "$1" || status=$?
}

# A runtime folder of this session's own (XDG_RUNTIME_DIR), where Wayland
# and the accessibility bus put their sockets, so that runs side by side do
# not meet.
use_own_runtime_dir() {
    [[ ${XDG_RUNTIME_DIR:-} == "$work/runtime" ]] && return
    mkdir -m 0700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
}

# start_weston: a headless Wayland compositor, with no X server at all, in
# WAYLAND_DISPLAY.
start_weston() {
    use_own_runtime_dir
    weston --backend=headless-backend.so --use-pixman --socket=wayland-test --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/wayland-test ]] && break; sleep 0.1; done
    [[ -S $XDG_RUNTIME_DIR/wayland-test ]] || fail "weston did not start"
    export WAYLAND_DISPLAY=wayland-test
}

# start_session_bus: a D-Bus session bus of this session's own, in
# DBUS_SESSION_BUS_ADDRESS; the accessibility bus starts from it on demand.
start_session_bus() {
    use_own_runtime_dir
    unset AT_SPI_BUS_ADDRESS
    dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3>"$work/bus-address" 4>"$work/bus-pid" 2>"$work/dbus.log" || fail "the session bus did not start"
    pids+=("$(cat "$work/bus-pid")")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# load_places TEST_FACTS: Form1's controls' places, in device-independent
# pixels, from the tests' test_facts program: place[NAME] is
# "X Y WIDTH HEIGHT" for input, output and go, and "WIDTH HEIGHT" for window.
declare -A place
load_places() {
    local name x y width height
    while read -r name x y width height; do place[$name]="$x $y ${width:-} ${height:-}"; done < <("$1" geometry)
    [[ -n ${place[input]:-} ]] || fail "$1 gave no places"
}

# px PIXELS: device-independent pixels in the device pixels that xdotool and
# import take, at $scale per cent (100 unless set).
px() {
    echo $(($1 * ${scale:-100} / 100))
}

# middle_of NAME: where to click on that control, "X Y" in device pixels.
middle_of() {
    local x y width height
    read -r x y width height <<<"${place[$1]}"
    echo "$(px $((x + width / 2))) $(px $((y + height / 2)))"
}

# The wall clock in ms, as the preloaded driver reports it.
now_ms() {
    local micro=${EPOCHREALTIME/[.,]/}
    echo $((micro / 1000))
}

# CPU time, in clock ticks, that process $1 has used, all its threads.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# idle_after PID LIMIT_S [SINCE_MS]: waits up to LIMIT_S seconds for process
# PID to use under 2% of a core over half a second; prints the ms from
# SINCE_MS (now by default) to the start of that half second, or -1.
idle_after() {
    local pid=$1 limit=$2 since=${3:-$(now_ms)} hz before start
    hz=$(getconf CLK_TCK)
    while (($(now_ms) - since < limit * 1000)); do
        start=$(now_ms)
        before=$(cpu_ticks "$pid")
        sleep 0.5
        if (((($(cpu_ticks "$pid") - before) * 100 < hz))); then
            echo $((start - since))
            return
        fi
    done
    echo -1
}

# cpu_percent PID SECONDS: the share of a core, in per cent, that process PID
# uses over the next SECONDS.
cpu_percent() {
    local before
    before=$(cpu_ticks "$1")
    sleep "$2"
    awk -v used=$(($(cpu_ticks "$1") - before)) -v hz="$(getconf CLK_TCK)" -v seconds="$2" \
        'BEGIN { printf "%.2f\n", used * 100 / (hz * seconds) }'
}
