#!/usr/bin/env bash
# with_stalled_server.sh SERVER COMMAND...: runs the command with PULSE_SERVER at a socket where
# SERVER (stalled_sound_server) takes every connection and never answers, and stops it however
# the command ends.
set -euo pipefail

server="$1"
shift
dir="$(mktemp -d)"
server_pid=""
stop() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop EXIT

"$server" "$dir/native" &
server_pid=$!
for _ in $(seq 100); do
  [ -S "$dir/native" ] && break
  sleep 0.05
done
[ -S "$dir/native" ] || { echo "with_stalled_server: the socket did not appear" >&2; exit 1; }

printf 'autospawn = no\n' >"$dir/client.conf"
export PULSE_SERVER="unix:$dir/native" PULSE_CLIENTCONFIG="$dir/client.conf"
status=0
"$@" || status=$?
exit "$status"
