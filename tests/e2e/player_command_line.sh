#!/usr/bin/env bash
# The player's command line, as a desktop or the editor's page test starts it: a presentation
# folder (or its descr.txt) plays at once though others lie beside it, from the page --page
# names; Escape then ends the player. --dossier gives the folder of the presentations. Bad values
# end at once with status 2 and a French message, without a window.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
prog=$(make_program_folder)
# Three plain pages (640x480 at 192,144): red and green start pages, a blue second page.
write_records "$prog/rouge/descr.txt" "$(project_record Rouge rouge)"
write_records "$prog/rouge/scenario/depart.dat" "$(page_record depart.dat 255)"
write_records "$prog/vert/descr.txt" "$(project_record Vert ancien_nom)"
write_records "$prog/vert/scenario/depart.dat" "$(page_record depart.dat 65280)"
write_records "$prog/vert/scenario/Suite.dat" "$(page_record Suite.dat 16711680)"

# Starts the player with arguments in the background.
play() {
  export SCENOVA_CONFIG_DIR="$E2E_TMP/config"
  "$prog/scenova3" "$@" >"$E2E_TMP/player.log" 2>&1 &
  APP_PID=$!
}

# A presentation among two plays at once, under the folder name it has (its record names another).
play "$prog/vert"
wait_window >/dev/null
wait_pixel 512 400 "0,255,0" "the green start page, without the list"
xdotool key Escape
wait_exit "Escape on a presentation given"

# Its descr.txt, and a page of its scenario folder in another letter case.
play --page suite.dat "$prog/vert/descr.txt"
wait_window >/dev/null
wait_pixel 512 400 "0,0,255" "the blue page given with --page"
xdotool key Escape
wait_exit "Escape after --page"

# --dossier: the presentations of another folder, here a single one that starts at once.
mkdir -p "$E2E_TMP/classe"
mv "$prog/rouge" "$E2E_TMP/classe/"
play --dossier "$E2E_TMP/classe"
wait_window >/dev/null
wait_pixel 512 400 "255,0,0" "the only presentation of the folder given"
xdotool key Escape
wait_exit "Escape with the one presentation of --dossier"
[ ! -e "$E2E_TMP/classe/_ressources" ] || fail "a folder was made in the folder given with --dossier"

# Bad values: status 2, a French message, no window and no folder made.
refused() {
  local expected=$1 status=0
  shift
  SCENOVA_CONFIG_DIR="$E2E_TMP/config" "$prog/scenova3" "$@" >"$E2E_TMP/out.log" 2>"$E2E_TMP/err.log" || status=$?
  [ "$status" -eq 2 ] || fail "scenova3 $* ended with $status, not 2"
  grep -qF "$expected" "$E2E_TMP/err.log" || fail "scenova3 $*: no « $expected » in: $(cat "$E2E_TMP/err.log")"
}
refused "n’existe pas" "$prog/absente"
refused "n’est pas une présentation" "$prog/_ressources"
refused "La page « absente.dat » n’existe pas" --page absente.dat "$prog/vert"
refused "n’est pas dans le dossier scenario" --page "$prog/vert/descr.txt" "$prog/vert"
refused "(option --dossier) n’existe pas" --dossier "$prog/nulle_part"
refused "Option inconnue « --inconnue »" --inconnue
# Something there of the wrong kind is named for what it is; a page that a symbolic link takes out
# of the presentation is refused, as the web export leaves it out.
mkdir -p "$prog/vert/scenario/dossier.dat"
refused "« dossier.dat », dans le dossier scenario de la présentation « $prog/vert », est un dossier, pas une page" --page dossier.dat "$prog/vert"
printf '[TYPE]page|\r\n' >"$E2E_TMP/secret.dat"
ln -s "$E2E_TMP/secret.dat" "$prog/vert/scenario/lien.dat"
refused "La page « lien.dat » mène hors de la présentation" --page lien.dat "$prog/vert"
[ ! -e "$prog/nulle_part" ] || fail "--dossier made the folder it was given"
xdotool search --onlyvisible --name '^Scenova V3$' >/dev/null 2>&1 && fail "a refused command line opened a window"
"$prog/scenova3" --version | grep -q '^scenova3 (Scenova) [0-9]' || fail "scenova3 --version"
"$prog/scenova3" --help | grep -q -- '--dossier DOSSIER ' || fail "scenova3 --help: the folder of --dossier is not named DOSSIER"
echo "player_command_line: ok"
