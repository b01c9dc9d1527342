#!/usr/bin/env bash
# orca_test.sh PLAYER: plays a game with PLAYER (orca_play) beside Orca, through with_orca.sh,
# and checks Orca's speech for every announcement the game made and every name it read at the
# reading stops. Skipped, with its reason, where Orca cannot run. A loaded machine can starve the
# screen reader, which then drops an event now and then; so the same scripted game is played up
# to three times, and each text must be heard in at least one of them. A text the game never
# gets to the screen reader fails all three.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
: >"$work/heard.txt"

# play: one game; 0 once every expected text has been heard in this game or an earlier one.
play() {
  local status=0
  bash "$here/with_orca.sh" "$work/orca.log" "$1" "$work/expected.txt" >"$work/out.txt" 2>&1 || status=$?
  cat "$work/out.txt"
  if grep -q '\[  SKIPPED \]' "$work/out.txt"; then
    exit 0
  fi
  [ "$status" -eq 0 ] || { echo "orca_test: the game did not play through (status $status)"; return 1; }
  grep 'SPEECH OUTPUT' "$work/orca.log" >>"$work/heard.txt" || true
  local missing=0 total=0 line
  while IFS= read -r line; do
    total=$((total + 1))
    if ! grep -qF -- "$line" "$work/heard.txt"; then
      echo "orca_test: Orca has not yet said: $line"
      missing=$((missing + 1))
    fi
  done <"$work/expected.txt"
  echo "orca_test: Orca said $((total - missing)) of $total expected texts"
  [ "$total" -gt 0 ] && [ "$missing" -eq 0 ]
}

for game in 1 2 3; do
  play "$1" && exit 0
  [ "$game" -eq 3 ] || echo "orca_test: playing the game once more"
done
exit 1
