#!/usr/bin/env bash
# Runs an installed md5digest as a screen reader's user would: on a private
# session bus with accessibility switched on before the program starts, on a
# real display server, either an Xvfb X server or a headless weston (Wayland,
# with no X server at all), and drives it through AT-SPI alone.
#   screen_reader_test.sh xcb|wayland PREFIX
set -euo pipefail

platform=$1
prefix=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

source "$here/accessibility_session.sh"

case $platform in
    xcb)
        start_xvfb 800x600
        ;;
    wayland)
        weston --backend=headless-backend.so --use-pixman --socket=wayland-test --idle-time=0 \
            >"$work/weston.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/wayland-test ]] && break; sleep 0.1; done
        [[ -S $XDG_RUNTIME_DIR/wayland-test ]] || fail "weston did not start"
        export WAYLAND_DISPLAY=wayland-test
        ;;
    *) echo "usage: screen_reader_test.sh xcb|wayland PREFIX" >&2; exit 2 ;;
esac
export QT_QPA_PLATFORM=$platform

"$prefix/bin/md5digest" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")

/usr/bin/python3 "$here/screen_reader.py" || fail "the screen reader's view of the program on $platform"
kill -0 "$program" 2>/dev/null || fail "the program ended"
if [[ $platform == wayland ]]; then
    grep -q 'libqwayland' "/proc/$program/maps" || fail "the program is not on Qt's Wayland platform"
fi
echo "ok: the whole job done through AT-SPI on $platform"
