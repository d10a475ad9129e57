# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Sourced by the scripts that run programs on display servers of their own:
# a scratch folder ($work) that holds the home and runtime folders of
# everything they start, the processes to end on exit ($pids), a failure that
# shows their logs, waits that poll until a deadline; starting Xvfb, a window
# manager, weston, a session bus and the program; the program without its
# digest library; where Form1's controls are; and how busy a process is.

work=$(mktemp -d)
pids=()
# The tests' Python modules stay as they are in the source tree.
export PYTHONDONTWRITEBYTECODE=1

# Whatever the programs started from here write to their home, their
# settings (dconf, through the session bus), their caches (GStreamer's
# registry) or their data (Orca's) lands in the scratch folder, never in the
# home folder of whoever runs the tests. Until start_session_bus gives them
# one of their own, they have no session bus: the caller's would reach the
# caller's own settings service.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share \
    XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
# Where Wayland and the accessibility bus put their sockets, so that runs
# side by side do not meet.
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
unset AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY

# The line that the display tests type, and the README's picture shows.
typed_line='The quick brown fox, 42'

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

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds, every tenth of
# a second, and at least once more after SECONDS have passed; returns 1 if it
# never did. On a loaded machine everything takes longer, so every wait is for
# a time, never for a number of tries.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS <= deadline)) || return 1
        sleep 0.1
    done
}

# The deadline of a wait for something that takes well under a second on an
# idle machine: starting a server, a window showing, a key press answered.
# With the accessibility bus starting beside it on a machine loaded well past
# its cores, the program's window has been seen to take over a minute.
patience=120

# start_xvfb WIDTHxHEIGHT: an Xvfb server on a free display, in DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_until $patience test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    # Xvfb names its display before it takes clients; on a loaded machine the
    # first client can come too soon.
    wait_until $patience xdpyinfo_quietly || fail "Xvfb on $DISPLAY takes no clients"
}
xdpyinfo_quietly() { xdpyinfo >/dev/null 2>&1; }

# start_x_desktop: an X server of its own (800x600) under openbox, on which
# the Qt programs started from here open their windows.
start_x_desktop() {
    start_xvfb 800x600
    export QT_QPA_PLATFORM=xcb
    start_openbox
}

# start_openbox: a window manager on DISPLAY, so that windows become active
# and can be closed. On a loaded machine openbox has been seen to give up on a
# display that takes other clients; it is started again while it is not up.
start_openbox() {
    openbox_pid=
    wait_until $patience openbox_is_up || fail "the window manager did not start"
}
openbox_is_up() {
    if [[ -z $openbox_pid ]] || ! kill -0 "$openbox_pid" 2>/dev/null; then
        openbox >>"$work/openbox.log" 2>&1 &
        openbox_pid=$!
        pids+=("$openbox_pid")
    fi
    wmctrl -m >/dev/null 2>&1
}

# window_named TITLE: waits for a visible window whose title is exactly TITLE
# and prints its id, or nothing.
window_named() {
    { timeout $patience xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -n 1
}

# start_program LOG COMMAND...: starts COMMAND, logging to LOG, waits for its
# window Form1 and makes it the active window; sets program to its process
# and form to its window.
start_program() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    program=$!
    pids+=("$program")
    form=$(window_named Form1)
    if [[ -z $form ]]; then
        has_ended "$program" && fail "$* ended before its window Form1 appeared"
        local manager="no window manager"
        [[ -z ${openbox_pid:-} ]] || manager="the window manager $(has_ended "$openbox_pid" && echo ended || echo runs)"
        fail "the window Form1 of $* did not appear (the program is $(awk '{ print $3 }' "/proc/$program/stat") in" \
            "$(cat "/proc/$program/wchan" 2>/dev/null), $manager); the windows are:" \
            "$(xwininfo -root -tree 2>&1 | grep -E '^ +0x' | head -n 20)"
    fi
    xdotool windowactivate --sync "$form"
}

# without_library PREFIX: a copy of PREFIX's md5digest alone in a folder of
# its own, where it finds no digest library: sets lonely_program to it and
# digest_library to the file name of the library it misses.
without_library() {
    digest_library=$(basename "$(find "$1" -name 'libferrolk.so*' -print -quit)")
    [[ -n $digest_library ]] || fail "no digest library installed under $1"
    mkdir -p "$work/without-library/bin"
    lonely_program=$work/without-library/bin/md5digest
    cp "$1/bin/md5digest" "$lonely_program"
}

# copied_text_is TEXT [SECONDS]: copies all that the focused text box holds,
# again and again while the program catches up, until the clipboard gives
# TEXT; sets copied to what it gave last. Returns 1 if it never gave TEXT.
copied_text_is() {
    copied=
    wanted=$1
    wait_until "${2:-$patience}" copy_is_wanted
}
copy_is_wanted() {
    xdotool key ctrl+a ctrl+c
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [[ $copied == "$wanted" ]]
}

# wait_for_exit PID [SECONDS]: waits for process PID to end and sets status
# to its exit status; returns 1 if it still runs. (Not in a $(...) subshell,
# which cannot wait for this shell's children.)
wait_for_exit() {
    wait_until "${2:-$patience}" has_ended "$1" || return 1
    status=0
    wait "$1" || status=$?
}
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# start_weston: a headless Wayland compositor, with no X server at all, in
# WAYLAND_DISPLAY.
start_weston() {
    weston --backend=headless-backend.so --use-pixman --socket=wayland-test --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    pids+=($!)
    wait_until $patience test -S "$XDG_RUNTIME_DIR/wayland-test" || fail "weston did not start"
    export WAYLAND_DISPLAY=wayland-test
}

# start_session_bus: a D-Bus session bus of this session's own, in
# DBUS_SESSION_BUS_ADDRESS; the accessibility bus and the settings service
# start from it on demand, with this session's home.
start_session_bus() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3>"$work/bus-address" 4>"$work/bus-pid" 2>"$work/dbus.log" || fail "the session bus did not start"
    pids+=("$(cat "$work/bus-pid")")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# use_desktop SETTING: the desktop settings that the display tests try, in
# desktop (VARIABLE=VALUE words for env) and scale (per cent): gnome-dejavu,
# Qt's GTK theme as on GNOME with DejaVu Sans 10 (GTK's default size);
# kde-noto, KDE's own settings with Noto Sans 11; 144dpi-unscaled and
# 144dpi-scaled (by 1.5), a 144 dpi screen.
use_desktop() {
    scale=100
    case $1 in
        gnome-dejavu)
            mkdir -p "$work/gnome/gtk-3.0"
            printf '[Settings]\ngtk-font-name=DejaVu Sans 10\n' >"$work/gnome/gtk-3.0/settings.ini"
            desktop=(XDG_CURRENT_DESKTOP=GNOME XDG_CONFIG_HOME="$work/gnome") ;;
        kde-noto)
            mkdir -p "$work/kde"
            printf '[General]\nfont=Noto Sans,11,-1,5,50,0,0,0,0,0\n' >"$work/kde/kdeglobals"
            desktop=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$work/kde") ;;
        144dpi-unscaled) desktop=(QT_FONT_DPI=144 QT_ENABLE_HIGHDPI_SCALING=0) ;;
        144dpi-scaled) desktop=(QT_FONT_DPI=144) scale=150 ;;
        *) fail "no desktop setting $1" ;;
    esac
}

# load_places TEST_FACTS: Form1's controls' places, in device-independent
# pixels, from the tests' test_facts program: place[NAME] is
# "X Y WIDTH HEIGHT" for input, output and go, and "WIDTH HEIGHT" for window.
declare -A place
load_places() {
    local name x y width height
    # A Windows program's lines end in CR too.
    while read -r name x y width height; do place[$name]="$x $y ${width:-} ${height:-}"; done < <("$@" geometry | tr -d '\r')
    [[ -n ${place[input]:-} ]] || fail "$* gave no places"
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
