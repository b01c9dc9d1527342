#!/usr/bin/env bash
# The puzzle tool end to end: import with lines it must skip, list, export, and its errors.
set -uo pipefail
tool="$1"
version="$2"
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
check "bonus skipped lines" "bonus.txt:1: warning: no letter call can show \"É\"; stored all the same
bonus.txt:2: skipped: the phrase is longer than the 20 cells of the board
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

# Quoted lines are stored as they stand; a line that breaks the quoting, or the rule the editor
# keeps, is skipped.
mkdir quoted && cd quoted
printf '"  as Typed  "\n"tab\\x09\\\\\\"q"  \n"open\n"bad \\n"\n"x" y\n"%s"\n"\\x41"\n""\n"   "\n"SAY \\"CHEESE\\""\n' \
  "$(printf 'X%.0s' $(seq 53))" > quoted.txt
"$tool" import regular quoted.txt > out.txt 2> err.txt
check "quoted status" 1 "$?"
check "quoted report" "Added 3 phrases, skipped 7." "$(cat out.txt)"
check "quoted skipped lines" "quoted.txt:1: warning: no letter call can show \"a\", \"s\", \"y\", \"p\", \"e\" or \"d\"; stored all the same
quoted.txt:2: skipped: the line holds a character the board cannot show
quoted.txt:3: skipped: the quoted phrase has no closing quote
quoted.txt:4: skipped: the quoted phrase holds an escape other than \\\\, \\\" and \\xHH
quoted.txt:5: skipped: the line goes on after the closing quote
quoted.txt:6: skipped: the phrase is longer than the 52 cells of the board
quoted.txt:8: skipped: the quoted phrase is empty
quoted.txt:9: skipped: the line holds nothing but spaces
quoted.txt:10: warning: no letter call can show '\"'; stored all the same" "$(cat err.txt)"
check "quoted export" '"  as Typed  "
A
SAY "CHEESE"' "$("$tool" export regular)"
printf '"%s"\n' "$(printf 'Y%.0s' $(seq 21))" > long.txt
"$tool" import bonus long.txt > out.txt 2> err.txt
check "quoted bonus too long" "long.txt:1: skipped: the phrase is longer than the 20 cells of the board" "$(cat err.txt)"
cd ..

# A character that no letter call can show is stored, with a warning that names it.
mkdir hidden && cd hidden
printf 'caught red-handed\nrock & roll & more\n' > hidden.txt
"$tool" import regular hidden.txt > out.txt 2> err.txt
check "hidden status" 0 "$?"
check "hidden report" "Added 2 phrases." "$(cat out.txt)"
check "hidden warnings" "hidden.txt:1: warning: no letter call can show \"-\"; stored all the same
hidden.txt:2: warning: no letter call can show \"&\"; stored all the same" "$(cat err.txt)"
check "hidden stored" "1. CAUGHT RED-HANDED
2. ROCK & ROLL & MORE" "$("$tool" list regular)"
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
  for letter in c d e f g h i j k l m n o p q r s t; do echo "line $letter"; done; } > many.txt
if (ulimit -f 2) 2> /dev/null; then
  ( ulimit -f 2 && exec "$tool" import regular many.txt ) > out.txt 2> err.txt
  check "full disk status" 1 "$?"
  check "full disk stops once" "many.txt:3: skipped: the words do not fit on the rows of the board
talvoria-puzzles: stopped at many.txt:18 with 16 phrases added: words.dat, record 17: cannot be written: File too large" \
    "$(cat err.txt)"
  check "full disk report" "" "$(cat out.txt)"
  check "full disk keeps what was added" "16. LINE P" "$("$tool" list regular | tail -n 1)"
fi
if [ -w /dev/full ]; then
  "$tool" export regular > /dev/full 2> err.txt
  check "export to a full disk status" 1 "$?"
  check "export to a full disk" "talvoria-puzzles: cannot write the phrases: No space left on device" "$(cat err.txt)"
fi
cd ..

# A large file is checked in parts at once: what is said of its lines still comes in their
# order, with their numbers, and every phrase is stored in the order of the file.
mkdir big && cd big
awk 'function name(n,  s) { s = ""; do { s = substr("abcdefghijklmnopqrstuvwxyz", n % 26 + 1, 1) s; n = int(n / 26) } while (n > 0); return s }
  BEGIN { for (i = 1; i <= 60000; i++) {
    if (i % 9973 == 0) print "far too many words to fit on the three rows of the board at all " name(i)
    else if (i % 7919 == 0) print "big puzzle " name(i) "-x"
    else print "big puzzle " name(i) } }' > big.txt
awk 'BEGIN { for (i = 1; i <= 60000; i++) {
    if (i % 9973 == 0) print "big.txt:" i ": skipped: the words do not fit on the rows of the board"
    else if (i % 7919 == 0) print "big.txt:" i ": warning: no letter call can show \"-\"; stored all the same" } }' > expected.txt
"$tool" import regular big.txt > out.txt 2> err.txt
check "big file report" "Added 59994 phrases, skipped 6." "$(cat out.txt)"
check "big file said in order" "$(cat expected.txt)" "$(cat err.txt)"
"$tool" export regular > exported.txt
check "big file stored in order" "$(grep -v '^far too many' big.txt | tr '[:lower:]' '[:upper:]')" "$(cat exported.txt)"
awk 'NR == 50001 { print "caf\xe9"; next } { print }' big.txt > latin.txt
"$tool" import regular latin.txt > out.txt 2> err.txt
check "big file not UTF-8" "talvoria-puzzles: latin.txt:50001: the file is not UTF-8 text; nothing was imported" \
  "$(cat err.txt)"
check "big file not UTF-8 adds nothing" "59994" "$("$tool" list regular | wc -l)"
cd ..

# The options answer without touching the folder; an unknown one is a usage error.
mkdir options && cd options
"$tool" --help > ../out.txt 2> ../err.txt
check "help status" 0 "$?"
check "help" "Usage: talvoria-puzzles list regular|bonus" "$(head -n 1 ../out.txt)"
check "help says nothing else" "" "$(cat ../err.txt)"
"$tool" --version > ../out.txt 2> ../err.txt
check "version status" 0 "$?"
check "version" "talvoria-puzzles (Talvoria) $version" "$(cat ../out.txt)"
"$tool" --frobnicate list regular > ../out.txt 2> ../err.txt
check "unknown option status" 2 "$?"
check "unknown option" "talvoria-puzzles: unknown option '--frobnicate'
Try 'talvoria-puzzles --help'." "$(cat ../err.txt)"
check "unknown option prints nothing" "" "$(cat ../out.txt)"
"$tool" list --if-empty regular 2> ../err.txt
check "if-empty elsewhere status" 2 "$?"
check "if-empty elsewhere" "talvoria-puzzles: --if-empty goes with import only" "$(head -n 1 ../err.txt)"
# A folder without puzzle files is only looked at.
for command in "list regular" "export bonus"; do
  # shellcheck disable=SC2086
  "$tool" $command > ../out.txt 2> ../err.txt
  check "$command in an empty folder status" 1 "$?"
  list="${command#* }"
  if [ "$list" = regular ]; then files="no stats.dat, no words.dat"; else files="no pstats.dat, no bonus.dat"; fi
  check "$command in an empty folder" "talvoria-puzzles: this folder holds no $list list ($files); nothing was created" \
    "$(cat ../err.txt)"
done
check "the options and the looks create nothing" "" "$(ls -A)"
cd ..

# record HEX...: one 128-byte record from its leading bytes, zero filled.
record() {
  local bytes
  bytes="$(printf '%s' "$*" | tr -d ' ')"
  printf "$(printf '%s' "$bytes" | sed 's/../\\x&/g')"
  head -c $((128 - ${#bytes} / 2)) /dev/zero
}

# Count states that neither a writer nor a crash leaves beside two phrases: import adds nothing.
mkdir damaged && cd damaged
echo "new phrase" > new.txt
{ record 0800 0100 41; record 0800 0100 42; } > two.dat
for state in empty zeroed link past; do
  rm -f stats.dat words.dat
  cp two.dat words.dat
  case $state in
    empty) : > stats.dat; why="stats.dat: holds no count while words.dat holds 2 records: the list is damaged" ;;
    zeroed) record 0000 > stats.dat; why="stats.dat: holds no count while words.dat holds 2 records: the list is damaged" ;;
    link) ln -s gone.dat stats.dat; why="stats.dat: is a link to a file that does not exist: the list is damaged" ;;
    past) record 0200 0300 > stats.dat
      why="stats.dat, record 1: the count 3 runs past the 2 records of words.dat: the list is damaged; nothing was stored" ;;
  esac
  "$tool" import regular new.txt > out.txt 2> err.txt
  check "$state count status" 1 "$?"
  check "$state count" "talvoria-puzzles: stopped at new.txt:1 with 0 phrases added: $why" "$(cat err.txt)"
  check "$state count adds nothing" "" "$(cat out.txt)"
  cmp -s two.dat words.dat || check "$state count keeps the phrases" "unchanged" "changed"
  [ ! -e gone.dat ] || check "$state count creates nothing through the link" "no gone.dat" "gone.dat"
done
# What a crash after the first phrase and before its count leaves: the next add writes over it.
rm -f stats.dat && : > stats.dat && record 0800 0400 4c454654 > words.dat
"$tool" import regular new.txt > out.txt 2> err.txt
check "crash state status" 0 "$?"
check "crash state" "1. NEW PHRASE" "$("$tool" list regular)"
cd ..

# A full list is a refusal that stores nothing.
mkdir fulllist && cd fulllist
record 0300 00000001 > stats.dat
echo "one more" > more.txt
"$tool" import regular more.txt > out.txt 2> err.txt
check "full list status" 1 "$?"
check "full list" "talvoria-puzzles: stopped at more.txt:1 with 0 phrases added: stats.dat: the list is full: it holds \
16777216 phrases, the most a list can hold; nothing was stored" "$(cat err.txt)"
[ ! -e words.dat ] || check "full list creates nothing" "no words.dat" "words.dat"
cd ..

# --if-empty seeds a list once.
mkdir seed && cd seed
printf 'green tea\nsnow day\n' > seed.txt
"$tool" import --if-empty bonus seed.txt > out.txt 2> err.txt
check "first seeding" "Added 2 phrases." "$(cat out.txt)"
"$tool" import bonus --if-empty seed.txt > out.txt 2> err.txt
check "second seeding status" 0 "$?"
check "second seeding" "The bonus list already holds 2 phrases; nothing was imported." "$(cat out.txt)"
check "seeded once" "2" "$("$tool" list bonus | wc -l)"
cd ..

printf '\x07\x00' > stats.dat
"$tool" list regular 2> err.txt
check "damaged file status" 1 "$?"
check "damaged file" "talvoria-puzzles: stats.dat, record 1: unknown tag 7" "$(cat err.txt)"

[ "$failures" -eq 0 ] && echo "puzzle tool: all checks passed"
exit "$failures"
