#!/usr/bin/env bash
# The desktop entry's and the metainfo's translations are whole: every
# language in LINGUAS has its .po, every .po holds exactly the texts the two
# templates have today (none missing, none left over from an older wording),
# none is untranslated or fuzzy, and the files built from them still validate.
set -euo pipefail
source_dir=$(readlink -f "$1")
build=$(readlink -f "$2")
po_dir=$source_dir/packaging/po
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cd "$source_dir/packaging"
xgettext --omit-header -o "$work/desktop.pot" minesweeper-orlendis.desktop.in
xgettext --omit-header -o "$work/metainfo.pot" --its=/usr/share/gettext/its/metainfo.its \
  io.github.orlendis.MinesweeperOrlendis.metainfo.xml.in
msgcat --use-first -o "$work/all.pot" "$work/desktop.pot" "$work/metainfo.pot"
# The texts found in only one of the two files, the header aside.
differing() { msgcomm --no-wrap --less-than=2 --unique -o - "$work/all.pot" "$1" | grep '^msgid "[^"]' || true; }

for lang in $(cat "$po_dir/LINGUAS"); do
  po=$po_dir/$lang.po
  [ -f "$po" ] || fail "$lang is in LINGUAS but has no $lang.po"
  stats=$(msgfmt -c --statistics -o /dev/null "$po" 2>&1) || fail "$lang.po: $stats"
  case "$stats" in *untranslated* | *fuzzy*) fail "$lang.po is unfinished: $stats" ;; esac
  differ=$(differing "$po")
  [ -z "$differ" ] || fail "$lang.po and the templates differ in these texts:
$differ"
done
for po in "$po_dir"/*.po; do
  grep -qw "$(basename "$po" .po)" "$po_dir/LINGUAS" || fail "$(basename "$po") is not listed in LINGUAS"
done

desktop=$build/packaging/minesweeper-orlendis.desktop
metainfo=$build/packaging/io.github.orlendis.MinesweeperOrlendis.metainfo.xml
desktop-file-validate "$desktop" || fail "the translated desktop entry"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the translated metainfo"
for lang in $(cat "$po_dir/LINGUAS"); do
  grep -q "^Comment\[$lang\]=" "$desktop" || fail "the desktop entry has no Comment in $lang"
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no summary in $lang"
done
echo "desktop translations whole in: $(cat "$po_dir/LINGUAS")"
