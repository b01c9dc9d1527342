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
  # The sounds: Qt Multimedia, with the GStreamer backend's base elements.
  qt6-multimedia-dev gstreamer1.0-plugins-base
)

# Testing, on top of the above.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-14-dev
  xvfb xauth imagemagick xdotool openbox
  desktop-file-utils appstream man-db dpkg-dev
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
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
