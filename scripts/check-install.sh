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
# launch BINDIR DATA_HOME [ENV...]: runs the launcher installed in BINDIR for five seconds and
# checks that it seeded DATA_HOME/talvoria with the starter puzzles. The game waits for the
# players' names, so the timeout ending it (status 124) shows that it started.
launch() {
  local bindir="$1" data_home="$2" status=0 list
  shift 2
  env "$@" HOME="$home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen \
    timeout 5 "$bindir/talvoria-launch" </dev/null >"$work/launch.log" 2>&1 || status=$?
  [ "$status" -eq 124 ] ||
    fail "the launcher stopped with status $status before the timeout: $(cat "$work/launch.log")"
  for f in stats.dat words.dat pstats.dat bonus.dat; do
    [ -s "$data_home/talvoria/$f" ] || fail "the launcher did not seed $data_home/talvoria/$f"
  done
  for list in regular bonus; do
    local want got
    want="$(grep -cv '^[[:space:]]*$' "data/$list.txt")"
    if ! got="$(cd "$data_home/talvoria" && "$bindir/talvoria-puzzles" export "$list" | wc -l)"; then
      fail "the seeded $list list cannot be read"
    elif [ "$got" != "$want" ]; then
      fail "the seeded $list list holds $got phrases, not the $want of data/$list.txt"
    fi
  done
}
launch "$tree/bin" "$work/xdg-data" XDG_DATA_HOME="$work/xdg-data"
[ ! -e "$home/.local/share/talvoria" ] || fail "the launcher used ~/.local/share despite XDG_DATA_HOME"
launch "$tree/bin" "$home/.local/share" -u XDG_DATA_HOME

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
launch "$work/deb/usr/games" "$work/deb-data" XDG_DATA_HOME="$work/deb-data"

if [ "$failures" -gt 0 ]; then
  stop "$failures check(s) failed"
fi
echo "check-install: the installed tree and the package are complete, and their launchers seed and start the game"
