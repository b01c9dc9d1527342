#!/usr/bin/env bash
# The game and the launcher answer --help and --version and refuse anything else, as a shell
# sees them: with no display, so that a window opened or Qt Gui started would fail the run, and in
# empty folders (working, home, data and config), which must stay empty; in English unless a case
# sets the language.
set -uo pipefail
game="$1" launcher="$2" version="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  printf 'FAIL %s\n' "$*"
  failures=$((failures + 1))
}

# run NAME PROGRAM ARGS...: runs the program in the empty folders; sets status, out and err.
run() {
  local name="$1"
  shift
  rm -rf "$work/root"
  mkdir -p "$work/root/cwd" "$work/root/home" "$work/root/data" "$work/root/config" "$work/root/runtime"
  status=0
  (cd "$work/root/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
    HOME="$work/root/home" \
    XDG_DATA_HOME="$work/root/data" XDG_CONFIG_HOME="$work/root/config" XDG_RUNTIME_DIR="$work/root/runtime" \
    "$@" >"$work/out" 2>"$work/err" </dev/null) || status=$?
  out="$(cat "$work/out")"
  err="$(cat "$work/err")"
  local made
  made="$(find "$work/root" -mindepth 2)"
  [ -z "$made" ] || fail "$name made files: $made"
}

# expect NAME PROGRAM STATUS OUT-START ERR ARGS...: one case of the table.
expect() {
  local name="$1" program="$2" want_status="$3" want_out="$4" want_err="$5"
  shift 5
  run "$name" "$program" "$@"
  [ "$status" = "$want_status" ] || fail "$name: status $status, not $want_status (stderr: $err)"
  if [ -n "$want_out" ]; then
    [ "${out#"$want_out"}" != "$out" ] || fail "$name: standard output does not start with '$want_out': $out"
  else
    [ -z "$out" ] || fail "$name: standard output should be empty: $out"
  fi
  [ "$err" = "$want_err" ] || fail "$name: standard error is '$err', not '$want_err'"
}

for program in talvoria talvoria-launch; do
  path="$game"
  none="the game takes none"
  if [ "$program" = talvoria-launch ]; then
    path="$launcher"
    none="the launcher takes none"
  fi
  hint="Try '$program --help'."
  expect "$program --help" "$path" 0 "Usage: $program [--help | --version]" "" --help
  expect "$program -h" "$path" 0 "Usage: $program [--help | --version]" "" -h
  expect "$program --version" "$path" 0 "$program $version" "" --version
  [ "$out" = "$program $version" ] || fail "$program --version prints '$out'"
  expect "$program --bogus" "$path" 2 "" "$program: unknown option '--bogus'
$hint" --bogus
  expect "$program -x" "$path" 2 "" "$program: unknown option '-x'
$hint" -x
  expect "$program words.dat" "$path" 2 "" "$program: unexpected argument 'words.dat': $none
$hint" words.dat
  # Help that cannot be written is a failure, not a success.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$path" --help >/dev/full 2>/dev/null || status=$?
  [ "$status" = 1 ] || fail "$program --help >/dev/full: status $status, not 1"
done

# The game answers in the user's language, as the game speaks it: the first line of its help and
# the refusal of an argument, by LANGUAGE;LANG;LC_ALL (the help holds a |); under the C locale, English.
while IFS=';' read -r language lang all argument help refusal hint; do
  what="talvoria with LANGUAGE=$language LANG=$lang LC_ALL=$all"
  vars=(env)
  [ -n "$language" ] && vars+=("LANGUAGE=$language")
  [ -n "$lang" ] && vars+=("LANG=$lang")
  [ -n "$all" ] && vars+=("LC_ALL=$all")
  run "$what --help" "${vars[@]}" "$game" --help
  [ "$status" = 0 ] || fail "$what --help: status $status"
  [ "${out%%$'\n'*}" = "$help" ] || fail "$what --help starts '${out%%$'\n'*}', not '$help'"
  [ -z "$err" ] || fail "$what --help: standard error is '$err'"
  run "$what $argument" "${vars[@]}" "$game" "$argument"
  [ "$status" = 2 ] || fail "$what $argument: status $status, not 2"
  [ -z "$out" ] || fail "$what $argument: standard output is '$out'"
  [ "$err" = "talvoria: $refusal"$'\n'"$hint" ] || fail "$what $argument: standard error is '$err'"
done <<'CASES'
de;de_DE.UTF-8;;--bogus;Aufruf: talvoria [--help | --version];unbekannte Option „--bogus“;Mehr mit „talvoria --help“.
;fr_FR.UTF-8;;words.dat;Usage : talvoria [--help | --version];argument inattendu « words.dat » : le jeu n'en prend aucun;Essayez « talvoria --help ».
es:de;en_GB.UTF-8;;-x;Uso: talvoria [--help | --version];opción desconocida «-x»;Prueba «talvoria --help».
de;de_DE.UTF-8;C;--bogus;Usage: talvoria [--help | --version];unknown option '--bogus';Try 'talvoria --help'.
CASES

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the game and the launcher answer and refuse their options without a display or a file"
