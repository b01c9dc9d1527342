#!/usr/bin/env bash
# Plays the game under Xvfb to a few telling states and saves PNG screenshots in docs/.
# A scale factor can be given: QT_SCALE_FACTOR=2 bash scripts/screenshots.sh docs/scale2
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
out="${1:-docs}"

bash scripts/install-deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev --target talvoria_screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" build/dev/tests/screenshots/talvoria_screenshots "$out"
