#!/usr/bin/env bash
# Plays the game under Xvfb and a window manager (openbox) to a few telling states and saves PNG
# screenshots in docs/. A folder, a language and a scale factor can be given:
#   QT_SCALE_FACTOR=2 bash scripts/screenshots.sh docs/scale2
#   bash scripts/screenshots.sh docs/de de
# With --everyone after the folder, only the pictures of the choices for everyone at the table.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
out="${1:-docs}"

bash scripts/install-deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev --target talvoria_screenshots
# The window manager maximises the main window as a desktop would; it ends with the X server.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
  sh -c 'openbox & sleep 1; exec "$0" "$@"' build/dev/tests/screenshots/talvoria_screenshots "$out" "${@:2}"
