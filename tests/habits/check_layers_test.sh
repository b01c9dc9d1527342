#!/usr/bin/env bash
# The layers check on small trees of its own: it passes a tree that keeps to the layers and fails
# on each way out of them, naming the file.
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE=LINE...: a fresh tree whose files each hold one include line.
tree() {
  local root="$work/$1"
  shift
  rm -rf "$root"
  local entry
  for entry in "$@"; do
    mkdir -p "$root/$(dirname "${entry%%=*}")"
    printf '%s\n' "${entry#*=}" >"$root/${entry%%=*}"
  done
  echo "$root"
}

# expect STATUS NAME FILE=LINE...: the check's status on the tree, and with a failure, the file named.
expect() {
  local want="$1" name="$2"
  shift 2
  local root out status
  root="$(tree "$name" "$@")"
  set +e
  out="$(bash "$check" "$root" 2>&1)"
  status=$?
  set -e
  if [ "$want" = pass ] && [ "$status" -ne 0 ]; then
    echo "FAIL $name: the check refused a tree that keeps to the layers: $out"
    failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ "$status" -eq 0 ] || ! grep -q "${1%%=*}" <<<"$out"; }; then
    echo "FAIL $name: the check let it pass or named another file: $out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect pass KeepsToTheLayers \
  'src/core/board.h=#include <string>' \
  'src/services/dialogs.h=#include "core/message.h"' \
  'src/game/main_game.h=#include "services/window_logic.h"' \
  'src/game/widgets/main_window.cpp=#include <QWidget>' \
  'src/ui/qt/words.cpp=#include <QCoreApplication>'
expect fail QtCoreInTheCore 'src/core/board.h=#include <QString>'
expect fail QtCoreModuleInTheLogic 'src/game/main_game.cpp=#include <QtCore/QObject>'
expect fail QtGuiInStorage 'src/storage/record_file.cpp=#include <QColor>'
expect fail QtWidgetsInServices 'src/services/dialogs.h=#include <QMessageBox>'
expect fail CoreIncludesTheServices 'src/core/board.h=#include "services/clocks.h"'
expect fail LogicIncludesTheQtBinding 'src/editor/phrase_editor.cpp=#include "ui/qt/words.h"'
expect fail IncludeWithoutItsFolder 'src/core/board.cpp=#include "board.h"'
expect fail QtFileHeaderInTheCore 'src/core/board.h=#include <qstring.h>'
expect fail IndentedInclude 'src/core/board.cpp=#  include <QString>'
expect fail LifecycleIncludesTheQtSession 'src/app/lifecycle.cpp=#include "app/qt/session.h"'
expect fail LifecycleIncludesAWindow 'src/app/lifecycle.cpp=#include "game/widgets/main_window.h"'
expect pass QtSessionIncludesTheWindows 'src/app/qt/session.cpp=#include "game/widgets/main_window.h"'
expect pass PlayersIncludeTheCore \
  'src/players/reading.h=#include "core/letters.h"' \
  'src/players/reading.cpp=#include "players/reading.h"'
expect fail PlayersIncludeTheBoard 'src/players/reading.cpp=#include "core/board.h"'
expect fail PlayersIncludeTheServices 'src/players/computer_player.h=#include "services/clocks.h"'

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
