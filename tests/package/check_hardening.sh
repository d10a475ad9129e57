#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
# Runs hardening-check on every ELF file under ROOT (an unpacked package) and
# fails if any lacks PIE, stack protection, RELRO, BIND_NOW or, where its libc
# calls allow it, fortified functions. Debian 12's build flags do not turn on
# control-flow protection, so that is reported but not required; nor is
# branch protection, which is arm64's, but which Debian 13's hardening-check
# asks of every architecture. An older hardening-check knows no such check,
# nor the option that skips it.
#   check_hardening.sh ROOT
set -euo pipefail
options=()
for check in cfprotection branchprotection; do
    probe=$(hardening-check "--no$check" /dev/null 2>&1 || true)
    [[ $probe == *"Unknown option"* ]] || options+=("--no$check")
done
count=0
status=0
while IFS= read -r -d '' file; do
    [[ $(head -c 4 "$file" | od -An -c | tr -d ' ') == '177ELF' ]] || continue
    count=$((count + 1))
    hardening-check "${options[@]}" "$file" || status=1
done < <(find "$1" -type f -print0)
((count > 0)) || { echo "FAIL: no ELF file under $1" >&2; exit 1; }
exit $status
