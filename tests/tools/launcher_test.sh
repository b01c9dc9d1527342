#!/usr/bin/env bash
# The launcher started three times at once in a fresh home seeds each list once, then starts the
# game (here a stand-in that only notes that it ran).
set -uo pipefail
tool="$1"
launcher="$2"
data="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

# An installed tree as the launcher expects it: the programs in bin/, the starters where the
# build told the launcher to look for them.
starters="$(sed -n 's|^starters=\$bindir/\(.*\)$|\1|p' "$launcher" | head -n 1)"
mkdir -p "$work/tree/bin" "$work/tree/bin/$starters"
cp "$launcher" "$work/tree/bin/talvoria-launch"
chmod +x "$work/tree/bin/talvoria-launch"
ln -s "$tool" "$work/tree/bin/talvoria-puzzles"
printf '#!/bin/sh\necho started >> "$XDG_DATA_HOME/talvoria/started"\n' > "$work/tree/bin/talvoria"
chmod +x "$work/tree/bin/talvoria"
ln -s "$data/regular.txt" "$data/bonus.txt" "$work/tree/bin/$starters/"

home="$work/home"
mkdir -p "$home"
pids=()
for i in 1 2 3; do
  XDG_DATA_HOME="$home" "$work/tree/bin/talvoria-launch" > "$work/launch$i.out" 2>&1 &
  pids+=("$!")
done
for i in 1 2 3; do
  wait "${pids[$((i - 1))]}"
  check "launcher $i status" 0 "$?"
  check "launcher $i says nothing" "" "$(cat "$work/launch$i.out")"
done
check "the game started three times" 3 "$(wc -l < "$home/talvoria/started")"
for list in regular bonus; do
  want="$(grep -cv '^[[:space:]]*$' "$data/$list.txt")"
  got="$(cd "$home/talvoria" && "$tool" list "$list" | wc -l)"
  check "the $list list seeded once" "$want" "$got"
done

# A later start leaves the lists as they are.
XDG_DATA_HOME="$home" "$work/tree/bin/talvoria-launch" > "$work/again.out" 2>&1
check "a later start says nothing" "" "$(cat "$work/again.out")"
check "a later start adds nothing" "$(grep -cv '^[[:space:]]*$' "$data/regular.txt")" \
  "$(cd "$home/talvoria" && "$tool" list regular | wc -l)"

[ "$failures" -eq 0 ] && echo "launcher: all checks passed"
exit "$failures"
