#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
#
# Runs lintian, pedantic, on CHANGES and fails on any error or warning. The
# package overrides one tag, appstream-metadata-validation-failed (see
# debian/md5digest.lintian-overrides), which a lintian older than the tag
# (Debian 12's, which validates no AppStream metadata) calls an alien tag:
# there, and only for that override, that is no failure.
#   check_lintian.sh CHANGES
set -euo pipefail
report=$(lintian --pedantic --fail-on none "$1" 2>&1)
printf '%s\n' "$report"
problems=$(grep -E '^[EW]: ' <<<"$report" || true)
if ! lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    problems=$(grep -vE '^E: md5digest: alien-tag appstream-metadata-validation-failed \[usr/share/lintian/overrides/md5digest:[0-9]+\]$' <<<"$problems" || true)
fi
[[ -z $problems ]] || { echo "FAIL: lintian found errors or warnings" >&2; exit 1; }
