#!/usr/bin/env bash
# The puzzle tool speaks the game's language: the players' choice, else the environment's, and
# exactly the English of the other tests under the C locale; on Qt Core alone, with no display.
set -uo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}
# The tool under nothing but the given environment: no display, private config and data folders.
run() {  # run VARIABLE=VALUE... -- ARGUMENTS...
  local vars=()
  while [ "$1" != -- ]; do
    vars+=("$1")
    shift
  done
  shift
  env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    "${vars[@]}" "$tool" "$@"
}

if readelf -d "$tool" | grep -E 'NEEDED.*libQt6(Gui|Widgets)'; then
  echo "FAIL the tool links Qt Gui or Widgets"
  failures=$((failures + 1))
fi

printf 'snow day\nthis phrase has far too many words to fit on the three rows of the board\npine forest\n' > lines.txt
english_out="Added 2 phrases, skipped 1."
english_err="lines.txt:2: skipped: the words do not fit on the rows of the board"

# LANGUAGE|LANG|LC_ALL|chosen language|report|skipped line|first line of --help
cases="de|de_DE.UTF-8|||2 Rätsel hinzugefügt, 1 übersprungen.|lines.txt:2: übersprungen: die Wörter passen nicht auf die Zeilen der Tafel|Aufruf: talvoria-puzzles list regular|bonus
|fr_CA.UTF-8|||2 énigmes ajoutées, lignes ignorées : 1.|lines.txt:2: ignorée : les mots ne tiennent pas sur les rangées du tableau|Usage : talvoria-puzzles list regular|bonus
es:de|en_GB.UTF-8|||Se añadieron 2 frases; líneas omitidas: 1.|lines.txt:2: omitida: las palabras no caben en las filas del panel|Uso: talvoria-puzzles list regular|bonus
de|de_DE.UTF-8||es|Se añadieron 2 frases; líneas omitidas: 1.|lines.txt:2: omitida: las palabras no caben en las filas del panel|Uso: talvoria-puzzles list regular|bonus
de|de_DE.UTF-8|C||$english_out|$english_err|Usage: talvoria-puzzles list regular|bonus
de||C.UTF-8||$english_out|$english_err|Usage: talvoria-puzzles list regular|bonus
||||$english_out|$english_err|Usage: talvoria-puzzles list regular|bonus"
while IFS='|' read -r language lang all chosen out err help; do
  help="${help%%|*}|bonus"
  what="LANGUAGE=$language LANG=$lang LC_ALL=$all chosen=$chosen"
  rm -rf config ./*.dat
  if [ -n "$chosen" ]; then
    mkdir -p config/talvoria
    printf '[General]\nlanguage=%s\n' "$chosen" > config/talvoria/talvoria.ini
  fi
  vars=()
  [ -n "$language" ] && vars+=("LANGUAGE=$language")
  [ -n "$lang" ] && vars+=("LANG=$lang")
  [ -n "$all" ] && vars+=("LC_ALL=$all")
  run "${vars[@]}" -- import regular lines.txt > out.txt 2> err.txt
  check "$what: import exit status" 1 "$?"
  check "$what: import report" "$out" "$(cat out.txt)"
  check "$what: skipped line, and nothing else on standard error" "$err" "$(cat err.txt)"
  check "$what: --help" "$help" "$(run "${vars[@]}" -- --help | head -n 1)"
done <<< "$cases"

# A refusal on the command line, in the game's words and with its hint.
run LANGUAGE=de LANG=de_DE.UTF-8 -- list everything 2> err.txt
check "refusal status" 2 "$?"
check "refusal in German" "talvoria-puzzles: unbekannte Liste „everything“: nimm regular oder bonus
Mehr mit „talvoria-puzzles --help“." "$(cat err.txt)"

# A damaged or misplaced puzzle file, told in the game's words; the file stays named as it is and
# the system's own words stay the system's. LANGUAGE;LANG;the setting up;list;standard error
while IFS=';' read -r language lang make list said; do
  rm -rf ./*.dat
  eval "$make"
  vars=()
  [ -n "$language" ] && vars+=("LANGUAGE=$language")
  [ -n "$lang" ] && vars+=("LANG=$lang")
  run "${vars[@]}" -- list "$list" > out.txt 2> err.txt
  check "storage fault under LANGUAGE=$language LANG=$lang: status" 1 "$?"
  check "storage fault under LANGUAGE=$language LANG=$lang" "talvoria-puzzles: $said" "$(cat err.txt)"
done <<'CASES'
de;de_DE.UTF-8;printf '\xbc\x64' > stats.dat;regular;stats.dat, Datensatz 1: unbekannte Kennung 25788
;es_ES.UTF-8;printf '\x02\x00\xff\xff' > pstats.dat;bonus;pstats.dat, registro 1: la cuenta -1 es negativa
;fr_FR.UTF-8;mkdir bonus.dat;bonus;bonus.dat : est un dossier, pas un fichier
de;de_DE.UTF-8;printf '\x08\x00\x7f\x00' > words.dat && printf '\x02\x00\x01\x00' > stats.dat;regular;words.dat, Datensatz 1: die Textlänge 127 reicht über das Ende des Datensatzes hinaus
de;de_DE.UTF-8;printf '\x08\x00\x02\x00AB' > words.dat;regular;stats.dat: fehlt, während words.dat Rätsel enthält: die Liste ist beschädigt
;fr_FR.UTF-8;head -c 300 /dev/zero > words.dat && : > stats.dat;regular;stats.dat : ne contient pas de compte alors que words.dat contient 3 enregistrements : la liste est endommagée
;es_ES.UTF-8;ln -s nowhere pstats.dat;bonus;pstats.dat: es un enlace a un archivo que no existe: la lista está dañada
;;printf '\xbc\x64' > stats.dat;regular;stats.dat, record 1: unknown tag 25788
CASES

# A list that takes no phrase, damaged (its count runs past the phrase records) or full: nothing is
# stored, and the import says where it stopped. LANGUAGE;LANG;the setting up;standard error
printf 'snow day\n' > one.txt
while IFS=';' read -r language lang make said; do
  rm -rf ./*.dat
  eval "$make"
  before="$(od -An -tx1 stats.dat)"
  vars=()
  [ -n "$language" ] && vars+=("LANGUAGE=$language")
  [ -n "$lang" ] && vars+=("LANG=$lang")
  run "${vars[@]}" -- import regular one.txt > out.txt 2> err.txt
  check "refused import under LANGUAGE=$language LANG=$lang: status" 1 "$?"
  check "refused import under LANGUAGE=$language LANG=$lang" "talvoria-puzzles: $said" "$(cat err.txt)"
  check "refused import under LANGUAGE=$language LANG=$lang: the count" "$before" "$(od -An -tx1 stats.dat)"
done <<'CASES'
de;de_DE.UTF-8;printf '\x02\x00\x05\x00' > stats.dat && head -c 256 /dev/zero > words.dat;angehalten bei one.txt:1, 0 Rätsel hinzugefügt: stats.dat, Datensatz 1: die Anzahl 5 reicht über die 2 Datensätze von words.dat hinaus: die Liste ist beschädigt; es wurde nichts gespeichert
;es_ES.UTF-8;printf '\x02\x00\x05\x00' > stats.dat && head -c 256 /dev/zero > words.dat;detenido en one.txt:1 con 0 frases añadidas: stats.dat, registro 1: la cuenta 5 pasa de los 2 registros de words.dat: la lista está dañada; no se ha guardado nada
;;printf '\x02\x00\x05\x00' > stats.dat && head -c 256 /dev/zero > words.dat;stopped at one.txt:1 with 0 phrases added: stats.dat, record 1: the count 5 runs past the 2 records of words.dat: the list is damaged; nothing was stored
;fr_FR.UTF-8;printf '\x03\x00\x00\x00\x00\x01' > stats.dat;arrêt à one.txt:1 avec 0 énigme ajoutée : stats.dat : la liste est pleine : elle contient 16777216 énigmes, le plus qu'une liste puisse contenir ; rien n'a été enregistré
de;de_DE.UTF-8;printf '\x03\x00\x00\x00\x00\x01' > stats.dat;angehalten bei one.txt:1, 0 Rätsel hinzugefügt: stats.dat: die Liste ist voll: sie enthält 16777216 Rätsel, mehr fasst eine Liste nicht; es wurde nichts gespeichert
CASES

[ "$failures" -eq 0 ] && echo "the tool speaks German, French, Spanish and, under the C locale, English"
[ "$failures" -eq 0 ]
