#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# What the portable zip and the installer hold, read from the files
# themselves: LICENSE.txt names Qt's licence and its Debian source, each
# part of Qt's source that Qt bundles and the MinGW runtime's licence, with
# the texts in licenses\; every program and DLL is stripped of its debug
# information and keeps ASLR (high-entropy) and DEP; the program and
# ferrolk.dll carry the stack protector's and the checked functions' code,
# and a version resource, as the installer does; the program's manifest asks
# for no elevation and for per-monitor DPI awareness; nothing is signed
# without a certificate.
#   bundle_test.sh ZIP INSTALLER OBJDUMP
set -euo pipefail
zip=$1
installer=$2
objdump=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$work" && cmake -E tar xf "$zip")
folder=$(dirname "$(find "$work" -name md5digest.exe)")

notice=$folder/LICENSE.txt
for text in "MIT License" "LGPL-3.0-only" "Debian's source package qt6-base" "apt-get source qt6-base=" \
            FreeType HarfBuzz PCRE2 libpng zlib "GCC RUNTIME LIBRARY EXCEPTION" winpthreads \
            "GNU LESSER GENERAL PUBLIC LICENSE"; do
    grep -qF "$text" "$notice" || fail "LICENSE.txt does not say \"$text\""
done
for part in "$folder"/licenses/*/; do
    [[ -n $(find "$part" -type f) ]] || fail "licenses\\$(basename "$part") holds no text"
    grep -qF "licenses\\$(basename "$part")\\" "$notice" || fail "LICENSE.txt lacks the texts of $(basename "$part")"
done
echo "LICENSE.txt names $(find "$folder/licenses" -mindepth 1 -maxdepth 1 -type d | wc -l) parts, their texts in licenses\\"

mapfile -t pe_files < <(find "$folder" -name '*.exe' -o -name '*.dll')
for file in "${pe_files[@]}" "$installer"; do
    name=${file#"$folder/"}
    if "$objdump" -h "$file" | grep -q ' \.debug_'; then
        fail "$name keeps debug information"
    fi
    flags=$("$objdump" -p "$file")
    for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
        grep -q "^[[:space:]]*$flag" <<<"$flags" || fail "$name is not marked $flag"
    done
done
echo "${#pe_files[@]} programs and DLLs and the installer: stripped, with high-entropy ASLR and DEP"

for file in "$folder/md5digest.exe" "$folder/ferrolk.dll"; do
    grep -qa "stack smashing detected" "$file" || fail "$(basename "$file") has no stack protector"
done
for file in "$folder/md5digest.exe" "$folder/ferrolk.dll" "$installer"; do
    resources=$(strings -el "$file")
    for key in FileVersion ProductVersion CompanyName; do
        grep -qx "$key" <<<"$resources" || fail "$(basename "$file") has no $key in a version resource"
    done
    grep -qx "MD5 Digest" <<<"$resources" || fail "$(basename "$file")'s version resource does not name MD5 Digest"
done
manifest=$(strings "$folder/md5digest.exe" | sed -n '/<assembly/,/<\/assembly>/p')
for text in 'level="asInvoker"' PerMonitorV2 '<supportedOS Id='; do
    grep -qF "$text" <<<"$manifest" || fail "the program's manifest lacks $text"
done
echo "the program and ferrolk.dll are hardened and, as the installer, carry their version; the manifest asks for no elevation"

for file in "$folder/md5digest.exe" "$folder/ferrolk.dll" "$installer"; do
    ! osslsigncode verify -in "$file" >/dev/null 2>&1 || fail "$(basename "$file") is signed, with no certificate given"
done
echo "without a certificate nothing is signed"
