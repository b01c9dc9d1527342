#!/usr/bin/env bash
# Fails when a translation is not current with the catalogue: lupdate, run on a copy of each .ts
# file as the update_translations target runs it, would add a text or drop one; or a translation
# is unfinished or left over from a text the catalogue no longer holds.
# Usage: translations_current_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate="$1"
top="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
shopt -s nullglob
files=("$top"/translations/talvoria_*.ts)
[ ${#files[@]} -gt 0 ] || { echo "no translations in $top/translations" >&2; exit 1; }
for ts in "${files[@]}"; do
  name="$(basename "$ts")"
  cp "$ts" "$work/$name"
  "$lupdate" -silent -locations none -no-obsolete "$top/src/core/catalogue.cpp" -ts "$work/$name"
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "FAIL: $name is not current with src/core/catalogue.cpp; refresh it with" \
      "cmake --build build/dev --target update_translations and translate what it adds:" >&2
    cat "$work/$name.diff" >&2
    failures=$((failures + 1))
  fi
  # A text told from another of the same English by a disambiguation also says what its value is.
  unexplained="$(awk '/<message/ { comment = 0; extra = 0; source = "" }
    /<source>/ { source = $0 } /<comment>/ { comment = 1 } /<extracomment>/ { extra = 1 }
    /<\/message>/ && comment && !extra { print source }' "$ts")"
  if [ -n "$unexplained" ]; then
    echo "FAIL: $name: texts with a disambiguation and no translator's comment:" >&2
    echo "$unexplained" >&2
    failures=$((failures + 1))
  fi
  if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts" >&2; then
    echo "FAIL: $name holds the unfinished or left-over translations above" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "${#files[@]} translations, every text of the catalogue translated"
