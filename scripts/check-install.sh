#!/usr/bin/env bash
# Builds a Release game in build/install-check, installs it into a temporary folder and checks
# the installed tree: every file in place, the desktop entry, the metainfo and the manual pages
# valid, and the launcher seeding a fresh data folder and starting the game. Then makes the
# Debian package from the same build, checks it with lintian and runs its launcher too.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

bash scripts/install-deps.sh test

stop() {
  echo "check-install: $*" >&2
  exit 1
}

build=build/install-check
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTALVORIA_BUILD_TESTS=OFF -DTALVORIA_BUILD_BENCH=OFF >/dev/null || stop "the configure step failed"
cmake --build "$build" || stop "the build failed"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix=/usr/local
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >/dev/null || stop "cmake --install failed"
tree="$root$prefix"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

id=org.talvoria.Talvoria
expected=(
  bin/talvoria bin/talvoria-puzzles bin/talvoria-launch
  share/talvoria/data/regular.txt share/talvoria/data/bonus.txt
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/talvoria-puzzles.1.gz share/man/man6/talvoria.6.gz share/man/man6/talvoria-launch.6.gz
  share/doc/talvoria/copyright share/doc/talvoria/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for language in de fr es; do
  expected+=("share/talvoria/data/$language/regular.txt" "share/talvoria/data/$language/bonus.txt")
done
for sound in ratchet chime buzzer penalty round-won bonus-won bonus-lost tick; do
  expected+=("share/talvoria/sounds/$sound.wav")
done
for f in "${expected[@]}"; do
  [ -s "$tree/$f" ] || fail "$f is not installed"
done
for f in bin/talvoria bin/talvoria-puzzles bin/talvoria-launch; do
  [ -x "$tree/$f" ] || fail "$f is not executable"
done
for size in 16 32 48 64 128 256; do
  png="$tree/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || continue
  # The width and height are the big-endian words at bytes 16 and 20 of a PNG.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

echo "== desktop-file-validate"
# It exits 0 on mere hints; take any remark as a failure.
if ! remarks="$(desktop-file-validate "$tree/share/applications/$id.desktop" 2>&1)" || [ -n "$remarks" ]; then
  fail "the desktop entry is not valid: $remarks"
fi
# The menu entry and the metainfo speak each language the game speaks.
for ts in translations/talvoria_*.ts; do
  language="${ts##*_}"
  language="${language%.ts}"
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$tree/share/applications/$id.desktop" ||
      fail "the desktop entry has no $key[$language]"
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$language\">" "$tree/share/metainfo/$id.metainfo.xml" ||
      fail "the metainfo has no $element in $language"
  done
done
echo "== appstreamcli validate --pedantic"
appstreamcli validate --no-net --pedantic "$tree/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo is not valid"

echo "== man pages"
for page in share/man/man1/talvoria-puzzles.1.gz share/man/man6/talvoria.6.gz share/man/man6/talvoria-launch.6.gz; do
  warnings="$(MANWIDTH=80 man -l --warnings "$tree/$page" 2>&1 >/dev/null)" || fail "$page does not render"
  [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
done

echo "== launcher"
home="$work/home"
mkdir -p "$home"
# launch BINDIR DATA_HOME LANGUAGE [ENV...]: runs the launcher installed in BINDIR and checks that
# it seeded DATA_HOME/talvoria with the installed starter puzzles of LANGUAGE, list by list the
# English ones where there are none in it, and then became the game. Seeding can be slow on a busy
# disk, so the game is waited for up to two minutes; it waits for the players' names, so a game
# still running two seconds on has started, and is ended.
launch() {
  local bindir="$1" data_home="$2" language="$3" status=0 list pid waited=0 game
  shift 3
  game="$(readlink -f "$bindir/talvoria")"
  env "$@" HOME="$home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen \
    "$bindir/talvoria-launch" </dev/null >"$work/launch.log" 2>&1 &
  pid=$!
  is_game() { [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$game" ]; }
  while kill -0 "$pid" 2>/dev/null && ! is_game && [ "$waited" -lt 1200 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep 2
  if is_game; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  else
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || status=$?
    fail "the launcher did not start the game (status $status): $(cat "$work/launch.log")"
  fi
  for f in stats.dat words.dat pstats.dat bonus.dat; do
    [ -s "$data_home/talvoria/$f" ] || fail "the launcher did not seed $data_home/talvoria/$f"
  done
  for list in regular bonus; do
    local want got collection="$bindir/../share/talvoria/data/$language/$list.txt"
    [ -r "$collection" ] || collection="$bindir/../share/talvoria/data/$list.txt"
    want="$(grep -cv -e '^[[:space:]]*$' -e '^#' "$collection")"
    if ! got="$(cd "$data_home/talvoria" && "$bindir/talvoria-puzzles" export "$list" | wc -l)"; then
      fail "the seeded $list list cannot be read"
    elif [ "$got" != "$want" ]; then
      fail "the seeded $list list holds $got phrases, not the $want of $collection"
    fi
  done
}
launch "$tree/bin" "$work/xdg-data" en XDG_DATA_HOME="$work/xdg-data" LC_ALL=C.UTF-8
[ ! -e "$home/.local/share/talvoria" ] || fail "the launcher used ~/.local/share despite XDG_DATA_HOME"
launch "$tree/bin" "$home/.local/share" en -u XDG_DATA_HOME LC_ALL=C.UTF-8
# The starter puzzles of the game's language: the environment's, else the one chosen in the
# Options menu.
launch "$tree/bin" "$work/german" de -u LC_ALL -u LC_MESSAGES XDG_DATA_HOME="$work/german" LANG=de_DE.UTF-8 LANGUAGE=de
mkdir -p "$work/config/talvoria"
printf '[General]\nlanguage=fr\n' >"$work/config/talvoria/talvoria.ini"
launch "$tree/bin" "$work/french" fr -u LC_ALL -u LC_MESSAGES XDG_DATA_HOME="$work/french" LANG=de_DE.UTF-8
rm "$work/config/talvoria/talvoria.ini"

echo "== Debian package"
rm -f "$build"/talvoria_*.deb
(cd "$build" && cpack -G DEB >/dev/null) || stop "cpack failed"
debs=("$build"/talvoria_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || stop "cpack made no package"
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for program in talvoria talvoria-launch talvoria-puzzles; do
  grep -qx "./usr/games/$program" <<<"$contents" || fail "the package has no /usr/games/$program"
done
if grep -q '^\./usr/bin/' <<<"$contents"; then
  fail "the package has programs in /usr/bin, where a game's do not go"
fi
if command -v lintian >/dev/null 2>&1; then
  echo "== lintian $(basename "$deb")"
  if lintian --fail-on error,warning "$deb"; then
    echo "lintian: no errors and no warnings"
  else
    fail "lintian reports errors or warnings (above)"
  fi
else
  echo "SKIPPED: lintian is not installed, so the package was not checked (bash scripts/install-deps.sh test installs it)"
fi
dpkg-deb -x "$deb" "$work/deb" || stop "the package cannot be unpacked"
launch "$work/deb/usr/games" "$work/deb-data" en XDG_DATA_HOME="$work/deb-data" LC_ALL=C.UTF-8

if [ "$failures" -gt 0 ]; then
  stop "$failures check(s) failed"
fi
echo "check-install: the installed tree and the package are complete, and their launchers seed and start the game"
