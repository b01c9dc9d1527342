#!/usr/bin/env bash
# The puzzle tool end to end: import with lines it must skip, list, export, and its errors.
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

"$tool" frob regular x 2> err.txt
check "unknown command status" 2 "$?"
check "unknown command" "talvoria-puzzles: unknown command 'frob': use list, import or export
Try 'talvoria-puzzles --help'." "$(cat err.txt)"
"$tool" export 2> err.txt
check "missing list" "talvoria-puzzles: export needs a list: regular or bonus" "$(head -n 1 err.txt)"

mkdir folder
"$tool" import regular folder > out.txt 2> err.txt
check "folder status" 1 "$?"
check "folder" "talvoria-puzzles: folder is a folder, not a file" "$(cat err.txt)"
check "folder adds nothing" "" "$(cat out.txt)"
if [ -r /proc/self/mem ]; then  # opens, then fails at the first read
  "$tool" import regular /proc/self/mem 2> err.txt
  check "unreadable file status" 1 "$?"
  check "unreadable file" "talvoria-puzzles: cannot read /proc/self/mem: Input/output error" "$(cat err.txt)"
fi

# A byte-order mark is no character of the first line; a Windows-1252 file is not UTF-8.
mkdir marks && cd marks
printf '\xef\xbb\xbfcaf\xc3\xa9\r\ntea\r\n' > marked.txt
"$tool" import bonus marked.txt > out.txt 2> err.txt
check "byte-order mark status" 0 "$?"
check "byte-order mark" "1. CAFÉ
2. TEA" "$("$tool" list bonus)"
printf 'snow day\ncaf\xe9\n' > latin.txt
"$tool" import bonus latin.txt > out.txt 2> err.txt
check "not UTF-8 status" 1 "$?"
check "not UTF-8" "talvoria-puzzles: latin.txt:2: the file is not UTF-8 text; nothing was imported" "$(cat err.txt)"
check "not UTF-8 adds nothing" "1. CAFÉ
2. TEA" "$("$tool" list bonus)"
cd ..

# Quoted lines are stored as they stand; a line that breaks the quoting is skipped.
mkdir quoted && cd quoted
printf '"  as Typed  "\n"tab\\x09\\\\\\"q"  \n"open\n"bad \\n"\n"x" y\n"%s"\n"\\x41"\n' \
  "$(printf 'X%.0s' $(seq 125))" > quoted.txt
"$tool" import regular quoted.txt > out.txt 2> err.txt
check "quoted report" "Added 3 phrases, skipped 4." "$(cat out.txt)"
check "quoted skipped lines" "quoted.txt:3: skipped: the quoted phrase has no closing quote
quoted.txt:4: skipped: the quoted phrase holds an escape other than \\\\, \\\" and \\xHH
quoted.txt:5: skipped: the line goes on after the closing quote
quoted.txt:6: skipped: the phrase is longer than the 124 characters a record holds" "$(cat err.txt)"
check "quoted export" '"  as Typed  "
"tab\x09\\\"q"
A' "$("$tool" export regular)"
cd ..

# A line whose first character is # is a comment; a # anywhere else belongs to the phrase, and
# export quotes a phrase that starts with one, so that import does not take it for a comment.
mkdir comments && cd comments
printf '# Starter puzzles\r\n#\nsnow day\n  # not a comment\nsnow # day\n#lake\n' > commented.txt
"$tool" import bonus commented.txt > out.txt 2> err.txt
check "comment status" 0 "$?"
check "comment report" "Added 3 phrases." "$(cat out.txt)"
check "comment list" "1. SNOW DAY
2. # NOT A COMMENT
3. SNOW # DAY" "$("$tool" list bonus)"
check "comment export" 'SNOW DAY
"# NOT A COMMENT"
SNOW # DAY' "$("$tool" export bonus)"
cd ..

# The first failure to write stops the import: 2048 bytes hold 16 phrase records.
mkdir full && cd full
{ echo "line one"; echo "line two"; echo "far too many words to fit on the three rows of the board at all"
  for i in $(seq 3 20); do echo "line $i"; done; } > many.txt
if (ulimit -f 2) 2> /dev/null; then
  ( ulimit -f 2 && exec "$tool" import regular many.txt ) > out.txt 2> err.txt
  check "full disk status" 1 "$?"
  check "full disk stops once" "many.txt:3: skipped: the words do not fit on the rows of the board
talvoria-puzzles: stopped at many.txt:18 with 16 phrases added: words.dat, record 17: cannot be written: File too large" \
    "$(cat err.txt)"
  check "full disk report" "" "$(cat out.txt)"
  check "full disk keeps what was added" "16. LINE 16" "$("$tool" list regular | tail -n 1)"
fi
if [ -w /dev/full ]; then
  "$tool" export regular > /dev/full 2> err.txt
  check "export to a full disk status" 1 "$?"
  check "export to a full disk" "talvoria-puzzles: cannot write the phrases: No space left on device" "$(cat err.txt)"
fi
cd ..

printf '\x07\x00' > stats.dat
"$tool" list regular 2> err.txt
check "damaged file status" 1 "$?"
check "damaged file" "talvoria-puzzles: stats.dat, record 1: unknown tag 7" "$(cat err.txt)"

[ "$failures" -eq 0 ] && echo "puzzle tool: all checks passed"
exit "$failures"
