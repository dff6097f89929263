#!/usr/bin/env bash
# The whole road of a presentation, with the real keyboard and mouse: a teacher creates a
# presentation in the editor (a second page of 800x600 with an end link and a link to a program of
# the presentation, tried with "&Tester"; then a start page with a text link whose text is typed in
# the editor, a picture link whose picture is chosen through the chooser, a page link to the second
# page and a title), saves, and the player plays it: each link clicked shows the text, the picture,
# the second page, starts the program, and the end link ends the presentation.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_window_manager

# On a failure the screen is kept where E2E_KEEP names a folder (for looking at by hand).
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_KEEP:-}" ]; then
    mkdir -p "$E2E_KEEP" && import -window root "$E2E_KEEP/whole_road_failure.png" 2>/dev/null || true
    cp "$E2E_TMP"/*.log "$E2E_KEEP/" 2>/dev/null || true
  fi
  exit 1
}

prog="$E2E_TMP/prog"
mkdir -p "$prog"
(cd "$SCENOVA_PROGRAM_DIR" && tar cf - --exclude=./demo .) | (cd "$prog" && tar xf -)
[ -x "$prog/atelivo3" ] && [ -x "$prog/scenova3" ] || fail "no atelivo3 or scenova3 in $SCENOVA_PROGRAM_DIR"

# The teacher's picture, in a folder of his own that the editor remembers from an earlier choice.
photos="$E2E_TMP/photos"
mkdir -p "$photos"
convert -size 160x120 xc:'rgb(200,30,30)' "BMP3:$photos/chat.bmp"
rm -rf "$prog/_ressources/defaut"
flags=""
for key in CREER_PROJET MODIFIER_PROJET CREER_PAGE_ECRAN BOUTON_SYMBOLE BOUTON_CADRE AJOUTER_TITRE AJOUTER_TEXTE \
           AJOUTER_IMAGE AJOUTER_VIDEO AJOUTER_SON AJOUTER_LIEN_TEXTE AJOUTER_LIEN_IMAGE AJOUTER_LIEN_VIDEO \
           AJOUTER_LIEN_SON AJOUTER_LIEN_APPLICATION AJOUTER_LIEN_WEB AJOUTER_LIEN_DOCUMENT \
           ACCEDER_PROPRIETES_OBJETS MODIFIER_PROPRIETES_OBJETS; do flags+="[$key]1|"; done
write_records "$prog/_ressources/defaut/defaut.txt" \
  "[TYPE]défaut|[SOURCE_TEXTE]|[SOURCE_IMAGE]$photos/|[SOURCE_VIDEO]|[SOURCE_APPLICATION]|[SOURCE_DOCUMENT]|[SOURCE_SON]|[FEN_COUL_X]|[FEN_COUL_Y]|[FEN_TITRE_X]|[FEN_TITRE_Y]|[FEN_TEXTE_X]|[FEN_TEXTE_Y]|${flags}[MASQUER_PARAMETRAGE]0|"

# --- Helpers ------------------------------------------------------------------------------------

# True when a window of that name shows within 3 s.
appears_soon() {
  for _ in $(seq 30); do named_visible "$1" && return 0; sleep 0.1; done
  return 1
}

# Presses keys until a window of that name shows (a key taken before the window or the menu was
# ready is pressed again), then gives it the keyboard.
keys_until_named() {
  local name=$1; shift
  local deadline=$((SECONDS + E2E_WAIT))
  until named_visible "$name"; do
    editor_gone && editor_died "\"$name\""
    [ $SECONDS -ge $deadline ] && fail "keys $* opened no window \"$name\""
    xdotool key --delay 150 "$@"
    for _ in $(seq 30); do named_visible "$name" && break; sleep 0.1; done
  done
  wait_named "$name"
}

# Presses keys in a dialog until it closes.
keys_until_closed() {
  local name=$1; shift
  local deadline=$((SECONDS + E2E_WAIT))
  while named_visible "$name"; do
    editor_gone && editor_died "\"$name\" to close"
    [ $SECONDS -ge $deadline ] && fail "keys $* did not close \"$name\""
    xdotool windowactivate --sync "$E2E_FOUND" >/dev/null 2>&1 || true
    xdotool key --delay 150 "$@"
    for _ in $(seq 30); do named_visible "$name" || break; sleep 0.1; done
  done
}

# Clicks at x, y inside the client area of a window (from its top-left corner on the screen).
click_in() {
  local ax ay
  ax=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  ay=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  xdotool mousemove $((ax + $2)) $((ay + $3)) click 1
  sleep 0.3
}

chooser_image="Editeur Scenova - Sélection d'un fichier image \\(\\*\\.jpg;\\*\\.bmp;\\*\\.gif;\\*\\.wmf\\)"
chooser_programme="Editeur Scenova - Sélection d'un fichier programme \\(\\*\\.exe;\\*\\.bat;\\*\\.com\\)"
chooser_page="Editeur Scenova - Sélection d'une page écran \\(\\*\\.dat\\)"
main_caption() { echo "SCENOVA - Editeur de liens V 3\\.3 - \\[Ma classe \\($1\\)\\]"; }

# "&Liens sur la page" (Alt+L), then the access key of the entry.
link_menu() { keys_until_named "$1" alt+l "$2"; }

# The page on the screen: the box of its colour; sets ox, oy.
page_origin() {
  local box w h x y
  for _ in $(seq $((E2E_WAIT * 5))); do
    box=$(convert "$(screenshot)" -fill black +opaque "$1" -trim -format '%w %h %X %Y' info: 2>/dev/null || true)
    read -r w h x y <<<"$box"
    if [ "${w:-0}" = "$2" ] && [ "${h:-0}" = "$3" ]; then ox=${x#+}; oy=${y#+}; return 0; fi
    sleep 0.2
  done
  fail "the page never showed at $2x$3 (last box: $box)"
}

# Drags with the left button from one page point to another, in small steps. Alt, held once the
# drag has started, places the object exactly there rather than snapped to a line nearby.
drag() {
  local n=20 s
  xdotool mousemove $((ox + $1)) $((oy + $2)); sleep 0.3
  xdotool mousedown 1; sleep 0.1
  xdotool keydown alt
  for s in $(seq 1 $n); do
    xdotool mousemove $((ox + $1 + ($3 - $1) * s / n)) $((oy + $2 + ($4 - $2) * s / n)); sleep 0.03
  done
  sleep 0.1
  xdotool mouseup 1
  xdotool keyup alt
  sleep 0.3
}

# Saves with Ctrl+S until the page file holds a line that matches a pattern.
save_until() {
  local file=$1 pattern=$2 deadline=$((SECONDS + E2E_WAIT))
  until [ -e "$file" ] && iconv -f WINDOWS-1252 -t UTF-8 "$file" | grep -q -- "$pattern"; do
    [ $SECONDS -ge $deadline ] && fail "Ctrl+S did not write $(basename "$file") with $pattern"
    xdotool key ctrl+s
    sleep 0.5
  done
}

# The value of a field of the record of a kind in a page file.
field_of() {
  iconv -f WINDOWS-1252 -t UTF-8 "$1" | tr -d '\r' | grep "^\[TYPE\]$2|" | grep -o "\[$3\][^|]*" | head -n1 | sed 's/^\[[^]]*\]//'
}
expect_field() {
  local got
  got=$(field_of "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$(basename "$1"): $2 $3 is \"$got\", expected \"$4\""
}

# --- The editor ---------------------------------------------------------------------------------

export SCENOVA_CONFIG_DIR="$E2E_TMP/config"
"$prog/atelivo3" >"$E2E_TMP/editor.log" 2>&1 &
APP_PID=$!
wait_named 'Editeur Scenova V\.3' "the editor's window"

# Fichier > Créer un nouveau projet: the title, then "&Créer le dossier" and "&Ok".
keys_until_named 'Editeur Scenova - Définition du projet' alt+f p
xdotool type --delay 50 "Ma classe"
keys_until '[ -d "$prog/Ma_classe/scenario" ]' alt+c || fail "Alt+C created no presentation folder"
# A program of the presentation's exe folder, which notes each start in a file beside it.
mkdir -p "$prog/Ma_classe/exe"
printf '#!/bin/sh\necho "lancé $*" >> "$(dirname "$0")/lancements.txt"\n' > "$prog/Ma_classe/exe/note"
chmod +x "$prog/Ma_classe/exe/note"
lancements="$prog/Ma_classe/exe/lancements.txt"
sleep 0.3
keys_until_closed 'Editeur Scenova - Définition du projet' alt+o

# The first page offered is named suite.dat and made 800x600: it is the second page.
wait_named ' Editeur Scenova - Aspect de la page' "the page dialog of the new presentation"
xdotool type --delay 40 "suite.dat"
click_in "$E2E_WIN" 36 105   # the option "800 x 600 (SVGA)"
keys_until_closed ' Editeur Scenova - Aspect de la page' alt+o
wait_named "$(main_caption suite\\.dat)" "the caption of the second page"

# Its end link: "Lien pour terminer la présentation" opens the look dialog alone; Return confirms
# (Alt+O is taken by "&Ombre" there).
link_menu 'Editeur Scenova - Aspect de la zone sensible' t
keys_until_closed 'Editeur Scenova - Aspect de la zone sensible' Return

# An application link: "&Parcourir" lists the programs of exe/, "&Tester" starts the one chosen.
link_menu 'Editeur Scenova - Lien pour lancer une application' a
keys_until_named "$chooser_programme" alt+p
click_in "$E2E_WIN" 45 43    # the first entry of the file list
keys_until_closed "$chooser_programme" alt+o
wait_named 'Editeur Scenova - Lien pour lancer une application'
keys_until '[ -s "$lancements" ]' alt+t || fail "\"&Tester\" did not start the program"
keys_until_closed 'Editeur Scenova - Lien pour lancer une application' alt+o
page_origin 'rgb(192,192,255)' 800 600
drag 45 45 245 45            # from 20,20 (over the end link) to 220,20
save_until "$prog/Ma_classe/scenario/suite.dat" '^\[TYPE\]lien application|'
expect_field "$prog/Ma_classe/scenario/suite.dat" "lien application" FICHIER_APPLICATION "note"
expect_field "$prog/Ma_classe/scenario/suite.dat" "lien application" BTN_X " 220"
rm -f "$lancements"

# Fichier > Créer une nouvelle page écran: the name offered is depart.dat, 640x480.
keys_until_named ' Editeur Scenova - Aspect de la page' alt+f c
keys_until_closed ' Editeur Scenova - Aspect de la page' alt+o
wait_named "$(main_caption depart\\.dat)" "the caption of the start page"
page_origin 'rgb(192,192,255)' 640 480

# A text link: "&Créer/Editer" opens the text entry, the text typed is saved with "&Ok".
link_menu 'Editeur Scenova - Lien pour afficher une zone de texte' x
keys_until_named 'Editeur Scenova - Saisie/Modification de texte' alt+c
xdotool type --delay 40 "Bonjour la classe"
keys_until_closed 'Editeur Scenova - Saisie/Modification de texte' alt+o
keys_until_closed 'Editeur Scenova - Lien pour afficher une zone de texte' alt+o
drag 45 50 445 50            # from 20,20 (where every new link starts) to 420,20

# A picture link: "&Parcourir" opens the chooser in the teacher's folder; a click on the picture,
# "&Ok" copies it. "Aspect du &bouton": a frame 3 pixels thick.
link_menu 'Editeur Scenova - Lien pour afficher une image en vignette' v
keys_until_named "$chooser_image" alt+p
click_in "$E2E_WIN" 45 43    # the first entry of the file list
keys_until_closed "$chooser_image" alt+o
[ -e "$prog/Ma_classe/vignette/chat.bmp" ] || fail "the picture was not copied into the presentation"
keys_until_named 'Editeur Scenova - Aspect de la zone sensible' alt+b
click_in "$E2E_WIN" 141 61   # "&Cadre"
click_in "$E2E_WIN" 369 70   # the third thickness
keys_until_closed 'Editeur Scenova - Aspect de la zone sensible' Return
keys_until_closed 'Editeur Scenova - Lien pour afficher une image en vignette' alt+o
drag 45 45 445 145           # to 420,120

# A page link: "&Parcourir" lists the pages, suite.dat is clicked; the look "&Invisible".
link_menu 'Editeur Scenova - Lien vers une nouvelle page' p
keys_until_named "$chooser_page" alt+p
click_in "$E2E_WIN" 40 39    # the first entry of the list
keys_until_closed "$chooser_page" alt+o
keys_until_named 'Editeur Scenova - Aspect de la zone sensible' alt+b
xdotool key alt+i
sleep 0.3
keys_until_closed 'Editeur Scenova - Aspect de la zone sensible' Return
keys_until_closed 'Editeur Scenova - Lien vers une nouvelle page' alt+o
drag 45 45 445 245           # to 420,220

# Objets sur la page > Ajouter un titre: the name offered is selected; typing replaces it.
keys_until_named "Editeur Scenova - Présentation d'un titre" alt+o t
xdotool type --delay 40 "Bienvenue"
keys_until_closed "Editeur Scenova - Présentation d'un titre" alt+o

# Ctrl+Z takes the title off the canvas, Ctrl+Y puts it back.
black_in_title() {
  convert "$(screenshot)" -crop 190x40+$((ox + 10))+$((oy + 10)) +repage -fill white +opaque black -negate \
    -format '%[fx:int(mean*w*h)]' info:
}
title_shown() { [ "$(black_in_title)" -gt 100 ]; }
poll title_shown || fail "the title does not show on the canvas"
xdotool key ctrl+z
poll eval '[ "$(black_in_title)" -eq 0 ]' || fail "Ctrl+Z left the title on the canvas"
xdotool key ctrl+y
poll title_shown || fail "Ctrl+Y did not bring the title back"

# "&Modifier" of the context menu on the page link opens its dialog on its record; "&Annuler".
for _ in $(seq 5); do
  xdotool mousemove $((ox + 445)) $((oy + 245)) click 3
  sleep 0.5
  xdotool key m
  appears_soon 'Editeur Scenova - Lien vers une nouvelle page' && break
done
wait_named 'Editeur Scenova - Lien vers une nouvelle page' "the page link's dialog from the context menu"
keys_until_closed 'Editeur Scenova - Lien vers une nouvelle page' alt+a
save_until "$prog/Ma_classe/scenario/depart.dat" '^\[TYPE\]titre|'

# The files written.
depart="$prog/Ma_classe/scenario/depart.dat"
[ "$(iconv -f WINDOWS-1252 -t UTF-8 "$depart" | tr -d '\r' | cut -d'|' -f1 | tr '\n' ,)" = \
  "[TYPE]page,[TYPE]titre,[TYPE]lien texte,[TYPE]lien vignette,[TYPE]lien page," ] ||
  fail "depart.dat holds: $(cut -d'|' -f1 "$depart" | tr '\r\n' '  ')"
expect_field "$depart" titre LIGNE_TITRE "Bienvenue"
expect_field "$depart" "lien texte" FICHIER_TEXTE "TEXTE_001.TXT"
expect_field "$depart" "lien texte" BTN_X " 420"
expect_field "$depart" "lien texte" BTN_Y " 20"
expect_field "$depart" "lien vignette" FICHIER_VIGNETTE "chat.bmp"
expect_field "$depart" "lien vignette" BTN_ASPECT "cadre"
expect_field "$depart" "lien vignette" BTN_EPAISSEUR_CADRE " 3"
expect_field "$depart" "lien vignette" BTN_X " 420"
expect_field "$depart" "lien vignette" BTN_Y " 120"
expect_field "$depart" "lien vignette" HAUTEUR " 240"
expect_field "$depart" "lien page" FICHIER_PAGE "suite.dat"
expect_field "$depart" "lien page" BTN_ASPECT "invisible"
expect_field "$depart" "lien page" BTN_Y " 220"
expect_field "$depart" "lien page" LARGEUR "800"
expect_field "$prog/Ma_classe/scenario/suite.dat" page LARGEUR "800"
[ "$(tr -d '\r' < "$prog/Ma_classe/texte/TEXTE_001.TXT")" = "Bonjour la classe" ] || fail "the text file holds: $(od -c "$prog/Ma_classe/texte/TEXTE_001.TXT" | head -3)"

keys_until player_gone alt+f q || fail "Fichier > Quitter did not end the editor"
wait_exit "Fichier > Quitter"

# --- The player ---------------------------------------------------------------------------------

# White pixels in a box of the screen (the text is white on the light blue page).
white_pixels() {
  convert "$(screenshot)" -crop "$3x$4+$1+$2" +repage -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:
}
has_white() { [ "$(white_pixels "$@")" -gt 20 ]; }

start_player "$prog"
wait_window >/dev/null
# The only presentation plays at once: the start page, 640x480, in the middle of the screen.
ox=192; oy=144
wait_pixel $((ox + 300)) $((oy + 400)) "192,192,255" "the start page"
# The title, black Arial, at its place.
[ "$(convert "$E2E_SHOT" -crop 200x40+$((ox + 10))+$((oy + 10)) +repage -fill white +opaque black -negate \
     -format '%[fx:int(mean*w*h)]' info:)" -gt 100 ] || fail "no title on the start page"
[ "$(white_pixels $((ox + 10)) $((oy + 100)) 240 30)" -eq 0 ] || fail "the text shows before its link is clicked"

xdotool mousemove $((ox + 446)) $((oy + 53)) click 1
poll has_white $((ox + 10)) $((oy + 100)) 240 30 || fail "the text link showed no text"

xdotool mousemove $((ox + 445)) $((oy + 145)) click 1
wait_pixel $((ox + 200)) $((oy + 300)) "200,30,30" "the picture shown by the picture link"

xdotool mousemove $((ox + 445)) $((oy + 245)) click 1
# The second page is 800x600: the page colour now reaches where the black border was.
wait_pixel $((112 + 10)) $((84 + 200)) "192,192,255" "the second page, 800x600"

# The application link starts the program of the presentation.
xdotool mousemove $((112 + 246)) $((84 + 53)) click 1
poll test -s "$lancements" || fail "the application link started nothing"
xdotool mousemove $((112 + 46)) $((84 + 53)) click 1
wait_exit "the end link"
echo "editor_whole_road: ok"
