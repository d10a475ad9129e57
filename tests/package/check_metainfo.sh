#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
#
# Validates AppStream metadata as strictly as appstreamcli can, offline, but
# for one warning: AppStream 1.0 asks for a homepage URL, and this project
# has no homepage yet. Validators older than 1.0 know no such check, nor its
# tag, which they refuse to take an override for.
#   check_metainfo.sh FILE
set -euo pipefail
no_homepage=url-homepage-missing=info
options=(--no-net --pedantic)
probe=$(appstreamcli validate --no-net --override="$no_homepage" "$1" 2>&1 || true)
[[ $probe == *"not recognized"* ]] || options+=(--override="$no_homepage")
exec appstreamcli validate "${options[@]}" "$1"
