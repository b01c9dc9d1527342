#!/usr/bin/env bash
# Builds the game and starts it in the per-user data folder, seeded with the starter puzzles of the
# game's language (English where there are none in it).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

bash scripts/install-deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release

data="${XDG_DATA_HOME:-$HOME/.local/share}/talvoria"
mkdir -p "$data"
tool="$top/build/release/src/tools/talvoria-puzzles"
# The language the game speaks, as the game chooses it: the Options menu's choice kept in its
# settings file, else the first of the environment's languages it speaks (LANGUAGE, ignored under
# the C or POSIX locale, then LC_ALL, LC_MESSAGES or LANG), else English.
game_language() {
  chosen=$(sed -n 's/^language=//p' "${XDG_CONFIG_HOME:-${HOME:-}/.config}/talvoria/talvoria.ini" 2>/dev/null |
    head -n 1) || chosen=
  case $chosen in
    en | de | fr | es)
      echo "$chosen"
      return
      ;;
  esac
  messages=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
  case ${messages%%[.@]*} in
    '' | C | POSIX) rest= ;;
    *) rest=${LANGUAGE:-}:$messages: ;;
  esac
  spoken=en
  while [ -n "$rest" ]; do
    code=$(printf '%s\n' "${rest%%[_.@:-]*}" | tr '[:upper:]' '[:lower:]')
    rest=${rest#*:}
    case $code in
      en | de | fr | es)
        spoken=$code
        break
        ;;
    esac
  done
  echo "$spoken"
}
language=$(game_language)
starter() { # starter LIST: the starter puzzles of LIST in the game's language, else in English
  if [ -r "$top/data/$language/$1.txt" ]; then
    echo "$top/data/$language/$1.txt"
  else
    echo "$top/data/$1.txt"
  fi
}
# Each list is seeded while it holds no phrase, under its lock: once, however many start at once.
(cd "$data" && "$tool" import --if-empty --language "$language" regular "$(starter regular)")
(cd "$data" && "$tool" import --if-empty --language "$language" bonus "$(starter bonus)")
cd "$data"
exec "$top/build/release/src/app/talvoria"
