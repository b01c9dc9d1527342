#!/usr/bin/env bash
# Builds the game and starts it in the per-user data folder, seeded with the starter puzzles.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

bash scripts/install-deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release

data="${XDG_DATA_HOME:-$HOME/.local/share}/talvoria"
mkdir -p "$data"
tool="$top/build/release/src/tools/talvoria-puzzles"
if [ ! -e "$data/stats.dat" ] && [ ! -e "$data/words.dat" ]; then
  (cd "$data" && "$tool" import regular "$top/data/regular.txt")
fi
if [ ! -e "$data/pstats.dat" ] && [ ! -e "$data/bonus.dat" ]; then
  (cd "$data" && "$tool" import bonus "$top/data/bonus.txt")
fi
cd "$data"
exec "$top/build/release/src/app/talvoria"
