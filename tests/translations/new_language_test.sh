#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

# What a translator meets, in a copy of the checkout: an update with no
# change to the sources changes no file and warns of nothing; a language
# added to po/LINGUAS gets its catalogues at the next update, with no
# reconfigure by hand (configuring alone writes nothing into the tree), made
# from the templates under its short tag and with their licence lines; a
# table of what is left to translate, filled in, goes back into the
# catalogue; and the build takes it, unfinished as it is.
#   new_language_test.sh SOURCE_DIR SCRATCH_DIR LCONVERT
set -euo pipefail
source_dir=$1
scratch=$2
lconvert=$3
language=fy
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
rm -rf "$scratch"
mkdir -p "$scratch/tree"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && tar --null --files-from=- -cf -) | tar -C "$scratch/tree" -xf -
cd "$scratch/tree"
# Only to see what an update changes.
git init -q
git add -A
git -c user.name=test -c user.email=test@localhost commit -qm tree
build=$scratch/build
cmake -S . -B "$build" -DBUILD_TESTING=OFF >"$scratch/configure.log"
update() { cmake --build "$build" --target update_translations >"$scratch/$1.log" 2>&1; }

update unchanged
[[ -z $(git status --porcelain) ]] || fail "an update with no change to the sources changed $(git status --porcelain | tr '\n' ' ')"
! grep -i -m1 deprecat "$scratch/unchanged.log" || fail "the update warns of something deprecated"

echo "$language" >>po/LINGUAS
cmake -S . -B "$scratch/configured" -DBUILD_TESTING=OFF >"$scratch/configure-added.log"
[[ $(git status --porcelain) == ' M po/LINGUAS' ]] ||
    fail "configuring with a new language wrote into the tree: $(git status --porcelain | tr '\n' ' ')"
update added
ts=translations/md5digest_$language.ts
[[ -s $ts ]] || fail "no $ts"
grep -q "<TS version=\"2.1\" language=\"$language\">" "$ts" || fail "$ts is not under the tag $language: $(grep -m1 '<TS' "$ts")"
grep -q '<source>MD5 digest</source>' "$ts" || fail "$ts lacks the sources' texts"
grep -q '<translation type="unfinished">' "$ts" || fail "$ts does not start unfinished"
po=po/$language.po
grep -q "^\"Language: $language\\\\n\"" "$po" || fail "$po is not under the tag $language"
grep -q '^msgid "MD5 Digest"$' "$po" || fail "$po does not start from the template"
# A translator's table of what is left, filled in and written back.
scripts/translations todo >"$scratch/todo.tsv"
grep -q "^$language	Form1	MD5 digest	" "$scratch/todo.tsv" || fail "the table of texts to translate lacks $language's"
! grep -v "^$language	" "$scratch/todo.tsv" || fail "the table lists texts of languages that have them all"
printf '%s\tForm1\tMD5 digest\tMD5-kontrôlesom\n' "$language" >"$scratch/done.tsv"
scripts/translations fill "$scratch/done.tsv" 2>"$scratch/fill.log" || fail "the table was not written back: $(cat "$scratch/fill.log")"
grep -q '<translation>MD5-kontrôlesom</translation>' "$ts" || fail "$ts lacks the translation from the table"
[[ $(grep -c 'type="unfinished"' "$ts") -eq $(($(grep -c '<message>' "$ts") - 1)) ]] || fail "the table changed more of $ts than its one line"
reuse lint >"$scratch/reuse.log" 2>&1 || fail "the new files do not say their licence: $(grep -A3 -i 'missing' "$scratch/reuse.log" | head -n 4)"
cmake --build "$build" --target md5digest_translations desktop_files >"$scratch/build.log" 2>&1 ||
    fail "the build fails with the new language: $(tail -n 5 "$scratch/build.log")"
# Built with its one finished text, and without the unfinished ones, which
# then read in English.
"$lconvert" -i "$build/translations/md5digest_$language.qm" -of ts -o "$scratch/built.ts" 2>"$scratch/lconvert.log" ||
    fail "the built catalogue does not read back: $(cat "$scratch/lconvert.log")"
[[ $(grep -c '<translation' "$scratch/built.ts") -eq 1 ]] && grep -q '<translation>MD5-kontrôlesom</translation>' "$scratch/built.ts" ||
    fail "the built catalogue holds other than the one finished text: $(grep '<translation' "$scratch/built.ts" | head -n 3)"

update filled
git add -A
update again
changed=$(git diff --name-only; git ls-files --others --exclude-standard)
[[ -z $changed ]] || fail "an update after the table's translations changed $(echo $changed)"

[[ $failed -eq 0 ]] && echo "ok: a language added to po/LINGUAS got its catalogues, filled from the table and built with its finished text alone, and an update that changes nothing changes no file"
exit $failed
