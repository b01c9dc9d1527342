#!/usr/bin/env bash
# The puzzle tool end to end: import with a line it must skip, list, export, and its errors.
set -uo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

printf 'a quiet walk in the pine forest\r\nthis phrase has far too many words to fit on the three rows of the board\n\nsnow day\n' > regular.txt
"$tool" import regular regular.txt > out.txt 2> err.txt
check "import exit status" 1 "$?"
check "import report" "Added 2 phrases, skipped 1." "$(cat out.txt)"
check "skipped lines" "regular.txt:2: skipped: the words do not fit on the rows of the board" "$(cat err.txt)"
check "list" "1. A QUIET WALK IN   THE PINE FOREST
2. SNOW DAY" "$("$tool" list regular)"
check "export" "A QUIET WALK IN THE PINE FOREST
SNOW DAY" "$("$tool" export regular)"

printf 'caf\xc3\xa9 au lait\nthis one is too long for the bonus\n\xe6\x97\xa5\nfish\tchips\n' > bonus.txt
"$tool" import bonus bonus.txt > out.txt 2> err.txt
check "bonus import report" "Added 1 phrase, skipped 3." "$(cat out.txt)"
check "bonus skipped lines" "bonus.txt:2: skipped: the phrase is longer than the 20 cells of the board
bonus.txt:3: skipped: the line holds a character the puzzle files cannot store
bonus.txt:4: skipped: the line holds a character the board cannot show" "$(cat err.txt)"
check "bonus list" "1. CAFÉ AU LAIT" "$("$tool" list bonus)"

"$tool" list nothing 2> err.txt
check "unknown list status" 2 "$?"
"$tool" import regular missing.txt 2> err.txt
check "missing file" "talvoria-puzzles: cannot open missing.txt" "$(cat err.txt)"
"$tool" --help | grep -q "Usage: talvoria-puzzles"
check "help" 0 "$?"

printf '\x07\x00' > stats.dat
"$tool" list regular 2> err.txt
check "damaged file status" 1 "$?"
check "damaged file" "talvoria-puzzles: stats.dat, record 1: unknown tag 7" "$(cat err.txt)"

[ "$failures" -eq 0 ] && echo "puzzle tool: all checks passed"
exit "$failures"
