# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# Sourced by the window benchmarks from the project's root, with the build
# folder as $1 (build-dev by default): finds md5digest, bare_window and the
# tests' driver preloaded into both, and brings in the tests' session library
# (displays, idleness); gives the median the reports are made of, and the
# machine they were measured on.
build=$(realpath "${1:-build-dev}")
driver=$build/tests/support/libform_driver.so
program=$build/bin/md5digest
bare=$build/bench/bare_window
for file in "$driver" "$program" "$bare"; do
    [[ -e $file ]] || { echo "$(basename "$0" .sh): $file is missing; build first" >&2; exit 1; }
done

source tests/support/session.sh

# The median of the numbers on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The machine the figures come from, for the report's first line.
machine() {
    echo "$(nproc) cores of $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
}
