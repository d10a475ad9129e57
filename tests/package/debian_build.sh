#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as Debian does, with dpkg-buildpackage, from a
# copy of the source tree (what git tracks, and new files it does not ignore)
# in a folder of its own, so that the tree itself stays clean.
#   debian_build.sh SOURCE_DIR OUT_DIR          the package, its tests run in the build;
#                                               unpacked into OUT_DIR/root as well
#   debian_build.sh SOURCE_DIR OUT_DIR --again  once more from another folder, under
#                                               another umask, without the tests, and
#                                               fails unless every .deb is the same
#                                               byte for byte as the first build's
# The packages, .buildinfo and .changes land in OUT_DIR/first (or OUT_DIR/again).
set -euo pipefail

# As a Debian build machine would: the flags from dpkg-buildflags (debhelper
# takes the caller's instead where they are set) and the time from
# debian/changelog.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS SOURCE_DATE_EPOCH

source_dir=$(realpath "$1")
out=$2
again=${3:-}

# build FOLDER: copies the source into FOLDER and builds the package there.
build() {
    local folder=$1 log
    rm -rf "$folder"
    mkdir -p "$folder"
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        tar -C "$source_dir" --null --files-from=- --ignore-failed-read -cf - |
        tar -C "$folder" -xf -
    log=$(dirname "$folder")/build.log
    if ! (cd "$folder" && dpkg-buildpackage -b -us -uc -j"$(nproc)") >"$log" 2>&1; then
        tail -n 80 "$log" >&2
        echo "FAIL: dpkg-buildpackage failed in $folder; the whole log is $log" >&2
        exit 1
    fi
    echo "built: $(cd "$(dirname "$folder")" && ls -- *.deb *.changes | tr '\n' ' ')"
}

if [[ -z $again ]]; then
    rm -rf "$out"
    build "$out/first/md5digest"
    debs=("$out"/first/md5digest_*.deb)
    dpkg-deb -x "${debs[0]}" "$out/root"
    exit 0
fi

(umask 0002 && DEB_BUILD_OPTIONS=nocheck build "$out/again/some/other/folder/src")
status=0
for first in "$out"/first/*.deb; do
    second=$(find "$out/again" -maxdepth 4 -name "$(basename "$first")")
    if [[ -z $second ]]; then
        echo "FAIL: the second build made no $(basename "$first")" >&2
        status=1
    elif cmp -s "$first" "$second"; then
        echo "ok: $(basename "$first") is the same byte for byte"
    else
        echo "FAIL: $(basename "$first") differs between the two builds:" >&2
        diffoscope --text - "$first" "$second" | head -n 200 >&2 || true
        status=1
    fi
done
exit $status
