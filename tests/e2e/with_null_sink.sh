#!/usr/bin/env bash
# with_null_sink.sh COMMAND...: runs the command against a sound server of its own, a PulseAudio
# daemon with one null sink ("null", recorded through "null.monitor") in a private runtime
# folder, and stops the server however the command ends. Works as root and as a user.
set -euo pipefail

dir="$(mktemp -d)"
chmod 700 "$dir"
server_pid=""
stop() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop EXIT

export HOME="$dir" XDG_RUNTIME_DIR="$dir" PULSE_RUNTIME_PATH="$dir/pulse" PULSE_STATE_PATH="$dir/state"
export PULSE_SERVER="unix:$dir/native"
# No client may start a server of its own behind this one's back.
printf 'autospawn = no\n' >"$dir/client.conf"
export PULSE_CLIENTCONFIG="$dir/client.conf"

# -n: none of the machine's default modules; the socket and the sink are all it has. As root the
# daemon warns that it is meant for users, and runs.
pulseaudio --daemonize=no -n --use-pid-file=no --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
  --log-target=file:"$dir/server.log" \
  --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
  --load="module-null-sink sink_name=null rate=44100" &
server_pid=$!

for _ in $(seq 100); do
  if pactl info >/dev/null 2>&1; then
    break
  fi
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "with_null_sink: the sound server did not start:" >&2
    cat "$dir/server.log" >&2 || true
    exit 1
  fi
  sleep 0.1
done
pactl info >/dev/null || { echo "with_null_sink: the sound server does not answer" >&2; exit 1; }

# The server's process, for a command that stops and continues it.
export TALVORIA_NULL_SINK=null TALVORIA_SOUND_SERVER_PID="$server_pid"
status=0
"$@" || status=$?
exit "$status"
