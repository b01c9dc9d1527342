#!/usr/bin/env bash
# Checks that every source file keeps to its layer: Qt headers (any module: QtCore, QtGui and
# QtWidgets alike), and the headers of the Qt folders, only in the Qt folders (src/*/widgets,
# src/ui/qt, src/app/qt), and each folder including only from the folders below it; the
# records' SQLite implementation alone may use Qt Core and Qt SQL, and the puzzle tool, a
# program of its own on Qt Core, anything. The computer players (src/players) include only from
# core, and never the board, which holds the hidden letters. Includes name their folder from src/.
# Usage: check-layers.sh [ROOT]: the tree to check, the project's own by default.
set -euo pipefail
top="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
cd "$top"

qt_headers="$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)"
qt_modules=("$qt_headers"/Qt*)
set -f  # the layer table holds a bare *
failures=0
fail() {
  echo "layers: $*" >&2
  failures=$((failures + 1))
}

is_qt_folder() {
  case "$1" in
  src/*/widgets/* | src/ui/qt/* | src/app/qt/*) return 0 ;;
  *) return 1 ;;
  esac
}

# Whether <HEADER> is one of Qt's: a module's folder (<QtCore/QString>), a class header of any
# module (<QString>, <QTimer>, <QWidget>) or a module's own file header (<qstring.h>).
is_qt_header() {
  local header="$1"
  case "$header" in
  Qt*/*) [ -e "$qt_headers/$header" ] && return 0 ;;
  Q* | q*.h)
    local module
    for module in "${qt_modules[@]}"; do
      [ -e "$module/$header" ] && return 0
    done
    ;;
  esac
  return 1
}

# allowed FILE: the folders a file of src/ may include from, by its own folder.
allowed() {
  local folder="${1#src/}"
  folder="${folder%%/*}"
  case "$1" in
  src/core/*) echo "core" ;;
  src/players/*) echo "core players" ;;
  src/services/*) echo "core services" ;;
  src/storage/*) echo "core storage" ;;
  src/ui/qt/*) echo "core services ui" ;;
  src/records/*)
    is_qt_folder "$1" && echo "core services ui records" || echo "core services records"
    ;;
  src/game/* | src/bonus/* | src/editor/*)
    is_qt_folder "$1" && echo "core storage services records players ui $folder" ||
      echo "core storage services records/game_records.h players $folder"
    ;;
  src/app/qt/* | src/tools/*) echo "*" ;;
  src/app/*) echo "core storage services records/game_records.h game bonus editor app/command_line.h app/lifecycle.h" ;;
  *) echo "*" ;;
  esac
}

if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list_sources() { git ls-files 'src/*.cpp' 'src/*.h'; }
else
  list_sources() { find src -name '*.cpp' -o -name '*.h' | sort; }
fi

while IFS= read -r file; do
  while IFS= read -r line; do
    header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$line")"
    # The board holds the hidden letters: the computer players see only the table, as a person does.
    if [[ "$file" == src/players/* ]] && [ "$header" = core/board.h ]; then
      fail "$file includes core/board.h, which holds the hidden letters the players must not see"
      continue
    fi
    if [[ "$line" == *'<'* ]]; then
      if [ "$file" = src/records/sqlite_records.cpp ] && [ ! -e "$qt_headers/QtCore/$header" ] &&
        [ ! -e "$qt_headers/QtSql/$header" ] && is_qt_header "$header"; then
        fail "$file includes <$header>, which is neither Qt Core nor Qt SQL"
      elif [ "$file" != src/records/sqlite_records.cpp ] && ! is_qt_folder "$file" && is_qt_header "$header"; then
        fail "$file includes the Qt header <$header>"
      fi
      continue
    fi
    [[ "$header" == */* ]] || { fail "$file includes \"$header\" without naming its folder from src/"; continue; }
    if ! is_qt_folder "$file" && [ "$(allowed "$file")" != "*" ] && is_qt_folder "src/$header"; then
      fail "$file includes \"$header\", which is built on Qt"
      continue
    fi
    ok=no
    for prefix in $(allowed "$file"); do
      if [ "$prefix" = "*" ] || [ "$header" = "$prefix" ] || [[ "$header" == "$prefix"/* ]]; then
        ok=yes
      fi
    done
    [ "$ok" = yes ] || fail "$file includes \"$header\", which lies above its layer"
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" || true)
done < <(list_sources)

if [ "$failures" -gt 0 ]; then
  echo "layers: $failures include(s) break the layers" >&2
  exit 1
fi
echo "layers: every include keeps to its layer"
