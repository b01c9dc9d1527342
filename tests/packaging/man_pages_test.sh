#!/usr/bin/env bash
# The manual pages as built: each renders without a warning from groff or man, lists the items
# its reader looks for where a list's items go, and names every option its program's --help
# prints, as the README does.
#   man_pages_test.sh MAN_DIR README GAME LAUNCHER TOOL
set -uo pipefail
man_dir="$1" readme="$2"
declare -A program_of=([talvoria.6]="$3" [talvoria-launch.6]="$4" [talvoria-puzzles.1]="$5")
failures=0
fail() {
  printf 'FAIL %s\n' "$*"
  failures=$((failures + 1))
}

# The page as a reader sees it on an 80-column terminal, in plain ASCII.
render() { LC_ALL=C MANWIDTH=80 man -l "$1" 2>/dev/null | col -bx; }

# has_item PAGE SECTION ITEM: the ITEM is one of the items of the page's list SECTION, set
# where a list's items go, and not run into the text of the item before.
has_item() {
  render "$man_dir/$1" | awk -v section="$2" -v item="$3" '
    /^[A-Z]/ { in_section = ($0 == section) ; next }
    in_section && index($0, "       " item) == 1 {
      rest = substr($0, 8 + length(item))
      if (rest == "" || rest ~ /^  /) found = 1
    }
    END { exit found ? 0 : 1 }' || fail "$1: '$3' is not an item of $2"
}

for page in "${!program_of[@]}"; do
  file="$man_dir/$page"
  if [ ! -s "$file" ]; then
    fail "$page is missing from $man_dir"
    continue
  fi
  warnings="$(groff -man -ww -z "$file" 2>&1)" || fail "$page: groff failed"
  [ -z "$warnings" ] || fail "$page: groff warns: $warnings"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$file" 2>&1 >/dev/null)" || fail "$page: man failed"
  [ -z "$warnings" ] || fail "$page: man warns: $warnings"

  # Every option of the program's own usage text, in its page and in the README.
  program="${page%.*}"
  help="$("${program_of[$page]}" --help)" || fail "$program --help failed"
  mapfile -t options < <(grep -E '^ +-' <<<"$help" | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,')
  [ ${#options[@]} -gt 0 ] || fail "$program --help lists no option"
  text="$(render "$file")"
  for option in "${options[@]}"; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$text" || fail "$page does not name $option"
    case $option in
      --*) grep -qF -- "$program $option" "$readme" || fail "the README does not name $program $option" ;;
    esac
  done
done

# The items a reader looks up.
has_item talvoria.6 OPTIONS "-h, --help"
has_item talvoria.6 OPTIONS "--version"
has_item talvoria.6 FILES "stats.dat, words.dat"
has_item talvoria.6 FILES "pstats.dat, bonus.dat"
has_item talvoria.6 FILES '$XDG_CONFIG_HOME/talvoria/talvoria.ini'
has_item talvoria.6 FILES "share/talvoria/sounds/*.wav"
has_item talvoria.6 ENVIRONMENT XDG_CONFIG_HOME
has_item talvoria-launch.6 OPTIONS "-h, --help"
has_item talvoria-launch.6 OPTIONS "--version"
has_item talvoria-launch.6 FILES "share/talvoria/data/regular.txt"
has_item talvoria-launch.6 FILES "share/talvoria/data/bonus.txt"
has_item talvoria-launch.6 ENVIRONMENT XDG_DATA_HOME
has_item talvoria-puzzles.1 FILES stats.dat
has_item talvoria-puzzles.1 FILES bonus.dat

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the manual pages render cleanly and name every option"
