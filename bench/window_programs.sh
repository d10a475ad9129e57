# Sourced by the window benchmarks from the project's root, with the build
# folder as $1: installs what they need, finds md5digest, bare_window and the
# driver preloaded into both, and starts an Xvfb server in DISPLAY.
scripts/install-deps bench

build=$(realpath "${1:-build-dev}")
driver=$build/bench/libbench_driver.so
program=$build/bin/md5digest
bare=$build/bench/bare_window
for file in "$driver" "$program" "$bare"; do
    [[ -e $file ]] || { echo "$(basename "$0" .sh): $file is missing; build first" >&2; exit 1; }
done

source tests/display_session.sh
start_xvfb 1024x768
