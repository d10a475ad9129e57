#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The installed desktop entry, AppStream metadata and manual pages carry a
# translation for every language in po/LINGUAS (the manual page for those in
# po/man/po4a.cfg), and the entry and the metadata still validate.
#   installed_translations_test.sh PREFIX APP_ID SOURCE_DIR
set -euo pipefail

prefix=$1
app_id=$2
source_dir=$3
entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

desktop-file-validate "$entry" || fail "the desktop entry does not validate"
bash "$(dirname "$0")/../package/check_metainfo.sh" "$metainfo" || fail "the AppStream metadata does not validate"

while read -r language; do
    [[ -z $language || $language == \#* ]] && continue
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no $key[$language]"
    done
    # Newer msgfmt writes the language as a BCP 47 tag, a script maybe added:
    # pt-BR for pt_BR, zh-Hans-CN for zh_CN.
    tags=$language
    [[ $language != *_* ]] || tags+="|${language%%_*}(-[A-Z][a-z]{3})?-${language#*_}"
    for element in name summary p keyword; do
        grep -qE "<$element xml:lang=\"($tags)\">" "$metainfo" ||
            fail "the AppStream metadata has no $element in $language"
    done
done <"$source_dir/po/LINGUAS"

for language in $(sed -n 's/^\[po4a_langs\] *//p' "$source_dir/po/man/po4a.cfg"); do
    page=$prefix/share/man/$language/man1/md5digest.1
    [[ -s $page ]] || { fail "no manual page in $language"; continue; }
    cmp -s "$page" "$prefix/share/man/man1/md5digest.1" && fail "the manual page in $language is the English one"
done

[[ $failed -eq 0 ]] && echo "ok: the installed desktop files and manual pages are translated and validate"
exit $failed
