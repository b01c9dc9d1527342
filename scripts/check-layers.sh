#!/usr/bin/env bash
# Checks that every source file keeps to its layer: Qt Widgets only in the widget folders
# (src/*/widgets, src/ui/qt, src/app/qt), src/core and src/storage including nothing above
# them, and the records' logic plain C++ but for its SQLite implementation, which uses Qt Core and
# Qt SQL alone. Includes name their folder from src/.
set -euo pipefail
set -f  # the layer table holds a bare *
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

qt_headers="$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)"
widgets_dir="$qt_headers/QtWidgets"
failures=0
fail() {
  echo "layers: $*" >&2
  failures=$((failures + 1))
}

is_widget_folder() {
  case "$1" in
  src/*/widgets/* | src/ui/qt/* | src/app/qt/*) return 0 ;;
  *) return 1 ;;
  esac
}

is_qt_header() {
  [[ "$1" == Q* || "$1" == Qt*/* ]]
}

# allowed FILE: the folders a file of src/ may include from, by its own folder.
allowed() {
  case "$1" in
  src/core/*) echo "core ui/ui_services.h" ;;
  src/storage/*) echo "core storage" ;;
  src/ui/*) [[ "$1" == src/ui/qt/* ]] && echo "core ui" || echo "ui" ;;
  src/records/widgets/*) echo "core ui records" ;;
  src/records/*) echo "ui/ui_services.h records" ;;
  src/game/* | src/bonus/* | src/editor/*)
    local folder="${1#src/}"
    folder="${folder%%/*}"
    is_widget_folder "$1" && echo "core storage ui $folder" || echo "core storage ui/ui_services.h $folder"
    ;;
  *) echo "*" ;;
  esac
}

while IFS= read -r file; do
  while IFS= read -r line; do
    header="$(sed -E 's/^#include [<"]([^>"]+)[>"].*/\1/' <<<"$line")"
    if [[ "$line" == *'<'* ]]; then
      if ! is_widget_folder "$file" && [ -e "$widgets_dir/$header" ]; then
        fail "$file includes the Qt Widgets header <$header>"
      elif [[ "$file" == src/records/* ]] && ! is_widget_folder "$file" && is_qt_header "$header"; then
        if [[ "$file" != src/records/sqlite_records.cpp ]]; then
          fail "$file includes the Qt header <$header>; the records' logic is plain C++"
        elif [ ! -e "$qt_headers/QtCore/$header" ] && [ ! -e "$qt_headers/QtSql/$header" ]; then
          fail "$file includes <$header>, which is neither Qt Core nor Qt SQL"
        fi
      fi
      continue
    fi
    [[ "$header" == */* ]] || { fail "$file includes \"$header\" without naming its folder from src/"; continue; }
    ok=no
    for prefix in $(allowed "$file"); do
      if [ "$prefix" = "*" ] || [ "$header" = "$prefix" ] || [[ "$header" == "$prefix"/* ]]; then
        ok=yes
      fi
    done
    [ "$ok" = yes ] || fail "$file includes \"$header\", which lies above its layer"
  done < <(grep -E '^#include [<"]' "$file" || true)
done < <(git ls-files 'src/*.cpp' 'src/*.h')

if [ "$failures" -gt 0 ]; then
  echo "layers: $failures include(s) break the layers" >&2
  exit 1
fi
echo "layers: every include keeps to its layer"
