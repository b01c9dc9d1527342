#!/usr/bin/env bash
# The shipped starter puzzles: every line imports, enough of them, and no two alike or nearly alike.
set -uo pipefail
tool="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {  # fail LIST WHAT [LINES...]
  printf 'FAIL %s: %s\n' "$1" "$2"
  shift 2
  [ "$#" -eq 0 ] || printf '  %s\n' "$@"
  failures=$((failures + 1))
}

# Word pairs too common to make two phrases alike when both open or both end with them.
stop_pairs="OF THE|IN THE|ON THE|TO THE|AT THE|IN A|OF A|ON A|TO A"

for entry in regular:400 bonus:150; do
  list="${entry%%:*}"
  least="${entry#*:}"
  file="$data/$list.txt"
  # The phrases as the tool stores them: upper case, one space between words.
  phrases="$work/$list.phrases"
  grep -v '^[[:space:]]*$' "$file" | tr -d '\r' | tr '[:lower:]' '[:upper:]' |
    awk '{ $1 = $1; print }' >"$phrases"
  count="$(wc -l <"$phrases")"

  mkdir "$work/$list"
  report="$(cd "$work/$list" && "$tool" import "$list" "$file" 2>"$work/$list.err")"
  [ "$report" = "Added $count phrases." ] ||
    fail "$list" "the import reports \"$report\" for $count lines"
  [ ! -s "$work/$list.err" ] || fail "$list" "the import complained" "$(cat "$work/$list.err")"

  [ "$count" -ge "$least" ] || fail "$list" "$count phrases, fewer than $least"

  mapfile -t odd < <(grep -nv "^[A-Z][A-Z ]*$" "$file" | grep -v '^[0-9]*:[[:space:]]*$')
  [ "${#odd[@]}" -eq 0 ] ||
    fail "$list" "lines that are not upper-case letters and spaces" "${odd[@]}"

  mapfile -t twice < <(sort "$phrases" | uniq -d)
  [ "${#twice[@]}" -eq 0 ] || fail "$list" "phrases listed twice" "${twice[@]}"

  articles="$(grep -cE '^(THE|A|AN) ' "$phrases")"
  [ $((articles * 4)) -le "$count" ] ||
    fail "$list" "$articles of $count phrases begin with THE, A or AN, more than a quarter"

  mapfile -t alike < <(awk -v stop="^($stop_pairs)\$" '
    NF >= 2 {
      pair["first"] = $1 " " $2
      pair["last"] = $(NF - 1) " " $NF
      for (end in pair) {
        key = end SUBSEP pair[end]
        if (pair[end] ~ stop) continue
        if (key in seen) print "same " end " two words: " seen[key] " / " $0
        else seen[key] = $0
      }
    }' "$phrases")
  [ "${#alike[@]}" -eq 0 ] || fail "$list" "phrases that open or end alike" "${alike[@]}"

  mapfile -t inside < <(awk '
    { phrase[NR] = $0 }
    END {
      for (i = 1; i <= NR; i++)
        for (j = 1; j <= NR; j++)
          if (i != j && index(" " phrase[j] " ", " " phrase[i] " ")) print phrase[i] " in " phrase[j]
    }' "$phrases")
  [ "${#inside[@]}" -eq 0 ] || fail "$list" "phrases whose words lie whole inside another phrase" "${inside[@]}"
done

[ "$failures" -eq 0 ] && echo "starter collection: all checks passed"
exit "$failures"
