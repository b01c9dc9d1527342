#!/usr/bin/env bash
# with_orca.sh LOG COMMAND...: runs the command as a player would beside the Orca screen reader,
# every piece of it private to this run: an X server (Xvfb), a D-Bus session bus with its
# accessibility bus, a PulseAudio daemon with one null sink, a speech-dispatcher of its own that
# speaks into it, and Orca itself in a PID namespace of its own (Orca runs once per user and is
# never asked to replace another one). Orca's debug file is written to LOG once Orca has ended.
# Where any of this cannot run, the run is skipped with its reason; the whole run is time-boxed.
set -euo pipefail

log="$1"
shift
skip() {
  echo "[  SKIPPED ] with_orca: $*"
  exit 0
}

for tool in orca speech-dispatcher Xvfb openbox dbus-daemon unshare pulseaudio pactl pgrep xdotool; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
modules=/usr/lib/speech-dispatcher-modules
[ -x "$modules/sd_espeak-ng" ] || skip "speech-dispatcher has no espeak-ng module"
/usr/bin/python3 -c 'import pyatspi, speechd' 2>/dev/null || skip "Orca's Python modules (pyatspi, speechd) are missing"
# Orca runs alone in a PID namespace: as root directly, else in a user namespace of its own.
namespace=(unshare --fork --pid --mount-proc)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --fork --pid --mount-proc)
"${namespace[@]}" true 2>/dev/null || skip "no PID namespace can be made here"

dir="$(mktemp -d)"
chmod 700 "$dir"
pids=()
stop() {
  local status=$?
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$dir"
  exit "$status"
}
trap stop EXIT

export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
export XDG_CACHE_HOME="$dir/cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER WAYLAND_DISPLAY

# The X server, on a display number it picks itself.
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
pids+=($!)
display=""
read -r -t 10 display <"$dir/display" || true
[ -n "$display" ] || skip "Xvfb did not start: $(tail -3 "$dir/xvfb.log")"
export DISPLAY=":$display"
# A window manager gives the focus back to a window when a dialog over it closes, as a desktop does.
openbox >"$dir/openbox.log" 2>&1 &
pids+=($!)

# The session bus; the accessibility bus is started on it when first asked for.
dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$dir/bus.address" 5>"$dir/bus.pid" \
  || skip "no D-Bus session bus could be started"
pids+=("$(cat "$dir/bus.pid")")
DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/bus.address")"
export DBUS_SESSION_BUS_ADDRESS

# Sound: a PulseAudio null sink, without which speech-dispatcher blocks.
export PULSE_RUNTIME_PATH="$dir/pulse" PULSE_STATE_PATH="$dir/pulse-state" PULSE_SERVER="unix:$dir/pulse.socket"
printf 'autospawn = no\n' >"$dir/client.conf"
export PULSE_CLIENTCONFIG="$dir/client.conf"
pulseaudio --daemonize=no -n --use-pid-file=no --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
  --log-target=file:"$dir/pulse.log" \
  --load="module-native-protocol-unix socket=$dir/pulse.socket auth-anonymous=1" \
  --load="module-null-sink sink_name=null rate=44100" &
pids+=($!)
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || skip "the sound server did not start"

# A speech-dispatcher of our own, speaking with espeak-ng into the null sink.
mkdir -p "$dir/speechd/modules"
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$dir/speechd/modules/" 2>/dev/null || true
cat >"$dir/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$dir"
DefaultModule espeak-ng
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultVolume 100
CONF
export SPEECHD_ADDRESS="unix_socket:$dir/speechd.socket"
speech-dispatcher -s -t 0 -c unix_socket -S "$dir/speechd.socket" -C "$dir/speechd" -m "$modules" \
  -P "$dir/speechd.pid" >"$dir/speechd.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$dir/speechd.socket" ] && break
  sleep 0.1
done
[ -S "$dir/speechd.socket" ] || skip "speech-dispatcher did not start: $(tail -3 "$dir/speechd.out")"

# Orca, with its preferences and its debug file in the run's folder. Its speech of its own start
# ("Screen reader on") reaching the sink says that it listens.
"${namespace[@]}" orca --user-prefs "$dir/orca-prefs" --debug-file "$dir/orca.debug" >"$dir/orca.out" 2>&1 &
orca=$!
pids+=("$orca")
heard=""
for _ in $(seq 150); do
  if pactl list short sink-inputs 2>/dev/null | grep -q .; then
    heard=yes
    break
  fi
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
[ -n "$heard" ] || skip "Orca did not start speaking: $(tail -3 "$dir/orca.out")"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
status=0
timeout 300 "$@" || status=$?
# A loaded Orca may still be working through the game's last events, and speaks them as it
# does: wait until its debug file has stopped growing for three seconds (a minute at most).
last=-1
still=0
for _ in $(seq 600); do
  size="$(stat -c %s "$dir/orca.debug" 2>/dev/null || echo 0)"
  if [ "$size" = "$last" ]; then
    still=$((still + 1))
    [ "$still" -lt 30 ] || break
  else
    still=0
    last="$size"
  fi
  sleep 0.1
done
# Orca writes its debug file in blocks: it is whole once Orca has shut down, which it does on
# SIGTERM sent to it (not to unshare, which waits for it).
inner="$(pgrep -P "$orca" | head -1 || true)"
kill -TERM "${inner:-$orca}" 2>/dev/null || true
for _ in $(seq 200); do
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$orca" 2>/dev/null; then
  echo "with_orca: Orca did not shut down; its debug file may lack its last block" >&2
  kill -KILL "${inner:-$orca}" "$orca" 2>/dev/null || true
fi
cp "$dir/orca.debug" "$log" 2>/dev/null || : >"$log"
exit "$status"
