#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# The installed desktop entry, AppStream metadata and manual pages carry a
# translation for every language in po/LINGUAS (the manual page for those in
# po/man/po4a.cfg), each text of the entry that its catalogue translates, no
# keyword twice in a language, and the entry and the metadata still validate;
# every catalogue's header is complete, and the README lists every language.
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

# msgfmt escapes a translation's markup that does not match its source's, so
# that the software centre would show the tags as text.
grep -q '&lt;' "$metainfo" && fail "a translation's markup is broken: $(grep -m1 '&lt;' "$metainfo")"

# A catalogue may be partial: what it leaves untranslated stays English.
template=$source_dir/desktop/$app_id.desktop
english() { sed -n "s/^$1=//p" "$template"; }
keywords=$(english Keywords | tr ';' '\n' | sed '/^$/d')
# A search list that holds a word twice shows it twice: no language's list
# does, in the entry or in the metadata.
repeated=$(sed -n 's/^Keywords\(\[[^]]*\]\)=\(.*\)/\2/p' "$entry" |
           while IFS= read -r list; do tr ';' '\n' <<<"$list" | sed '/^$/d' | sort | uniq -d; done)
[[ -z $repeated ]] || fail "a language's keywords in the desktop entry repeat $(echo $repeated)"
repeated=$(grep -oE '<keyword( xml:lang="[^"]*")?>[^<]*</keyword>' "$metainfo" | sort | uniq -d)
[[ -z $repeated ]] || fail "a language's AppStream keywords repeat $(echo $repeated)"

while read -r language; do
    [[ -z $language || $language == \#* ]] && continue
    # A complete header: the language under its tag, and its plural forms,
    # which editors and msgfmt need once a text has a plural.
    header=$(msgcat --no-wrap "$source_dir/po/$language.po" | sed -n '/^msgid ""$/,/^$/p')
    grep -Fq "\"Language: $language\\n\"" <<<"$header" || fail "po/$language.po does not name its language $language"
    grep -q '"Plural-Forms: nplurals=[0-9]\+; plural=.*;\\n"' <<<"$header" || fail "po/$language.po names no plural forms"
    translated=$(msgattrib --translated --no-fuzzy --no-obsolete --no-wrap "$source_dir/po/$language.po" |
                 sed -n 's/^msgid "\(.\+\)"$/\1/p')
    has() { grep -Fxq -e "$1" <<<"$translated"; }
    for key in Name GenericName Comment Keywords; do
        has "$(english $key)" || continue
        grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no $key[$language]"
    done
    # Newer msgfmt writes the language as a BCP 47 tag, a script maybe added:
    # pt-BR for pt_BR, zh-Hans-CN for zh_CN, sr-Cyrl for sr, and the script
    # that a modifier names: sr-Latn for sr@latin.
    base=${language%%[_@]*}
    territory=${language%%@*}
    territory=${territory#"$base"}
    case $language in
        *@latin) script=-Latn ;;
        *@cyrillic) script=-Cyrl ;;
        *) script='(-[A-Z][a-z]{3})?' ;;
    esac
    tags="$language|$base$script${territory:+-${territory#_}}"
    elements=()
    has "$(english Name)" && elements+=(name)
    has "$(english Comment)" && elements+=(summary)
    grep -Fxq -f <(echo "$keywords") <<<"$translated" && elements+=(keyword)
    # The description's paragraphs and the release notes: what is neither the
    # entry's nor a keyword.
    grep -Fxvq -f <(echo "$keywords"; for key in Name GenericName Comment Keywords; do english $key; done) \
        <<<"$translated" && elements+=(p)
    for element in "${elements[@]}"; do
        grep -qE "<$element xml:lang=\"($tags)\">" "$metainfo" ||
            fail "the AppStream metadata has no $element in $language"
    done
done <"$source_dir/po/LINGUAS"

# The README lists the languages by the English names that their catalogues
# give as Language-Team, every one of po/LINGUAS and no other.
listed=$(tr -s '\n ' '  ' <"$source_dir/README.md" |
         sed -n 's/.*software centre page are in \(.*\), among them every language.*/\1/p' |
         sed 's/, /\n/g; s/ and /\n/g' | sort)
named=$(sed '/^#/d; /^$/d' "$source_dir/po/LINGUAS" | while read -r language; do
            sed -n 's/^"Language-Team: \(.*\)\\n"$/\1/p' "$source_dir/po/$language.po"
        done | sort)
[[ $listed == "$named" ]] ||
    fail "the README's languages are not po/LINGUAS's: $(diff <(echo "$listed") <(echo "$named") | sed -n 's/^[<>] //p' | tr '\n' ';')"

for language in $(sed -n 's/^\[po4a_langs\] *//p' "$source_dir/po/man/po4a.cfg"); do
    page=$prefix/share/man/$language/man1/md5digest.1
    [[ -s $page ]] || { fail "no manual page in $language"; continue; }
    cmp -s "$page" "$prefix/share/man/man1/md5digest.1" && fail "the manual page in $language is the English one"
done

[[ $failed -eq 0 ]] && echo "ok: the installed desktop files and manual pages are translated and validate"
exit $failed
