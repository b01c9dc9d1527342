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
# Each list is seeded while it holds no phrase, under its lock: once, however many start at once.
(cd "$data" && "$tool" import --if-empty regular "$top/data/regular.txt")
(cd "$data" && "$tool" import --if-empty bonus "$top/data/bonus.txt")
cd "$data"
exec "$top/build/release/src/app/talvoria"
