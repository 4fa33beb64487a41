#!/usr/bin/env bash
# Every shipped translation is complete and current: lupdate over the sources and the
# texts of the desktop files changes nothing in it, and no entry is left unfinished.
#   check_translations.sh LUPDATE SOURCE_DIR
set -u
lupdate=$1
source_dir=$2
shopt -s nullglob
files=("$source_dir"/translations/*.ts)
if [ ${#files[@]} -eq 0 ]; then
    echo "no translations in $source_dir/translations"
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${files[@]}"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    if ! "$lupdate" -silent -no-obsolete -locations none "$source_dir/src" \
        "$source_dir/packaging/desktop-texts.h" -ts "$work/$name"; then
        echo "$name: lupdate failed"
        status=1
        continue
    fi
    # New source texts come in unfinished; texts gone from the sources are dropped.
    if grep -q 'type="unfinished"' "$work/$name" \
        || [ "$(grep -c '<message' "$work/$name")" -ne "$(grep -c '<message' "$ts")" ]; then
        echo "$name: not current with the sources (run: cmake --build build --target update_translations):"
        diff -u "$ts" "$work/$name"
        status=1
    fi
    unfinished=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$ts")
    if [ "$unfinished" -ne 0 ]; then
        echo "$name: $unfinished entries unfinished or obsolete"
        status=1
    fi
    empty=$(grep -c -E '<translation( [^>]*)?>\s*</translation>|<translation/>' "$ts")
    if [ "$empty" -ne 0 ]; then
        echo "$name: $empty empty translations"
        status=1
    fi
done
[ $status -eq 0 ] && echo "${#files[@]} translations complete"
exit $status
