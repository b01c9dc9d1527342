#!/usr/bin/env bash
# sound-timing.sh [BUILD] [SECONDS]: a scripted game's sounds for SECONDS (600 unless given)
# through the game's sound service, built in BUILD (build/dev unless given): heard on a null sink
# (what share started within 150 ms of being due, the median and worst latency, and whether it
# drifts), against a server that never answers, and against a server stopped 10 s into the run
# (how long the event loop was ever held up, and what came on standard error).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$top/build/dev}" && pwd)"
seconds="${2:-600}"
timing="$build/tests/e2e/sound_timing"
status=0

echo "== heard on a null sink, $seconds s"
bash "$top/tests/e2e/with_null_sink.sh" "$timing" heard "$seconds" timed || status=1

echo "== a server that never answers, $seconds s"
bash "$top/tests/e2e/with_stalled_server.sh" "$build/tests/e2e/stalled_sound_server" \
  "$timing" stalled "$seconds" timed || status=1

echo "== a server stopped 10 s into the run, $seconds s"
# The server is continued before it is stopped for good, whatever the run does.
bash "$top/tests/e2e/with_null_sink.sh" bash -c '
  (sleep 10 && kill -STOP "$TALVORIA_SOUND_SERVER_PID") &
  stopper=$!
  code=0
  "$1" stalled "$2" timed || code=$?
  kill "$stopper" 2>/dev/null || true
  kill -CONT "$TALVORIA_SOUND_SERVER_PID"
  exit "$code"' timing "$timing" "$seconds" || status=1
exit "$status"
