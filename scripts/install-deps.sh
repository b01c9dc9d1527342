#!/usr/bin/env bash
# Installs the Debian packages a command needs, when any is missing:
#   install-deps.sh play   what building and playing the game need (scripts/play.sh)
#   install-deps.sh test   those and what the tests, benchmarks, checks and screenshots need
#                          (scripts/test.sh; the default)
set -euo pipefail

# Building and playing.
play_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools
  fonts-liberation
  # The sounds: OpenAL, which mixes them into one output stream.
  libopenal-dev
  # The records of finished games: Qt SQL's SQLite driver (qt6-base-dev holds Qt SQL's headers).
  libqt6sql6-sqlite
  # The translations: CMake's Qt6LinguistTools with lupdate and lrelease, and Qt's own words
  # (the dialogs' buttons) in the players' language.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # The words the computer players know, in each language the game speaks.
  wamerican wngerman wfrench wspanish
)

# Testing, on top of the above.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-14-dev
  xvfb xauth imagemagick xdotool openbox
  desktop-file-utils appstream man-db dpkg-dev lintian
  # The whole-process start-up benchmark sees the first frame through the X server's DAMAGE.
  libxcb-damage0-dev
  # A PulseAudio server with its tools, for the test that listens on a null sink.
  pulseaudio pulseaudio-utils
  # The real screen reader for the test that plays beside it: Orca, speech-dispatcher with its
  # espeak-ng voice, the accessibility bus, a session bus, and unshare and pgrep to run Orca alone.
  orca speech-dispatcher speech-dispatcher-espeak-ng python3-speechd python3-pyatspi at-spi2-core
  dbus-daemon util-linux procps
)

case "${1:-test}" in
play) packages=("${play_packages[@]}") ;;
test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
*)
  echo "usage: install-deps.sh [play|test]" >&2
  exit 2
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is at hand: ${missing[*]}" >&2
  exit 1
fi
# apt_get ARGS...: apt-get, waiting for another apt or dpkg to finish instead of failing. dpkg's
# lock is waited for by apt itself (DPkg::Lock::Timeout); the package lists' lock, which
# apt-get update takes and does not wait for, by trying again.
lock_wait=${TALVORIA_APT_LOCK_WAIT:-600}
apt_get() {
  local log status waited=0
  log="$(mktemp)"
  while :; do
    status=0
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" \
      2>"$log" || status=$?
    cat "$log" >&2
    if [ "$status" -eq 0 ] || ! grep -q "Could not get lock" "$log" || [ "$waited" -ge "$lock_wait" ]; then
      rm -f "$log"
      return "$status"
    fi
    echo "install-deps: another apt or dpkg holds its lock; trying again in 5 s" >&2
    sleep 5
    waited=$((waited + 5))
  done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
