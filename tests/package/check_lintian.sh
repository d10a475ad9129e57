#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
#
# Runs lintian, pedantic, on CHANGES and fails on any error or warning.
#   check_lintian.sh CHANGES
set -euo pipefail
report=$(lintian --pedantic --fail-on none "$1" 2>&1)
printf '%s\n' "$report"
problems=$(grep -E '^[EW]: ' <<<"$report" || true)
[[ -z $problems ]] || { echo "FAIL: lintian found errors or warnings" >&2; exit 1; }
