#!/usr/bin/env bash
# A teacher puts a title and a text on an empty start page with the keyboard alone: "Objets sur la
# page > Ajouter un titre", a line typed, bold, a shadow in red; then a text zone whose text is
# typed in the text entry window. Ctrl+S saves; the page file, the two model records and the text
# file are checked byte for byte. The player then shows the page as the editor showed it.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_window_manager
use_french_keyboard

# A program folder as shipped, without the demo, and a presentation whose start page is empty.
prog=$(make_editor_folder)
[ -x "$prog/scenova3" ] || fail "no scenova3 in $SCENOVA_PROGRAM_DIR"
page=$(page_record depart.dat 65280)   # green
write_records "$prog/classe/scenario/depart.dat" "$page"

# The top-left corner "x y" of the 640x480 green page on a screenshot, or nothing.
page_corner() {
  local w h x y
  read -r w h x y <<<"$(convert "$1" -fill black +opaque 'rgb(0,255,0)' -trim -format '%w %h %X %Y' info: 2>/dev/null || true)"
  [ "${w:-0}" = 640 ] && [ "${h:-0}" = 480 ] && echo "${x#+} ${y#+}"
}

# A part "x y w h" of a screenshot whose page corner is at "ox oy", in page coordinates: prints
# the path of the cropped picture.
page_part() {
  local shot=$1 ox=$2 oy=$3 x=$4 y=$5 w=$6 h=$7
  local out="$E2E_TMP/part-$RANDOM$RANDOM.png"
  convert "$shot" -crop "${w}x${h}+$((ox + x))+$((oy + y))" +repage "$out"
  echo "$out"
}

# How many pixels of a picture have exactly this colour ("r,g,b").
count_colour() {
  local hex
  hex=$(IFS=, && printf '#%02X%02X%02X' $2)
  convert "$1" -format %c histogram:info:- | awk -v hex="$hex" 'index($0, hex " ") {n = $1 + 0} END {print n + 0}'
}

# The pure black pixels of a picture as a black-on-white mask; prints its path.
black_mask() {
  local out="$E2E_TMP/mask-$RANDOM$RANDOM.png"
  convert "$1" -fill white +opaque black "$out"
  echo "$out"
}

# The index of the last pixel of a one-pixel-wide (or -high) picture that is not page green; -1
# when all are.
last_not_green() {
  convert "$1" txt:- | awk -F'[,:]' 'NR > 1 && $0 !~ /#00FF00/ {n = ($1 > 0 ? $1 : $2)} END {print n == "" ? -1 : n}'
}

# How many pixels differ between two pictures of the same size.
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

export SCENOVA_CONFIG_DIR="$E2E_TMP/config"
"$prog/atelivo3" >"$E2E_TMP/editor.log" 2>&1 &
APP_PID=$!
wait_named 'Editeur Scenova V\.3'
# Fichier > 1: the presentation of the recent list opens on its start page.
fenetre='.*\(depart\.dat\)\]'   # the main window's caption names the page
keys_until 'named_visible "$fenetre"' alt+f 1 || fail "the recent presentation did not open its start page"
wait_named "$fenetre"
xdotool mousemove 1023 767

editor_corner=""
for _ in $(seq $((E2E_WAIT * 5))); do
  editor_corner=$(page_corner "$(screenshot)")
  [ -n "$editor_corner" ] && break
  sleep 0.2
done
[ -n "$editor_corner" ] || fail "the empty start page never showed at 640x480 in the editor"
read -r ex ey <<<"$editor_corner"

# --- The title: Alt+O, T; the line typed; Alt+G bold; Alt+B shadow; Alt+E its colour; Alt+O. ---
titre_dialogue="Editeur Scenova - Présentation d'un titre"
keys_until "named_visible \"$titre_dialogue\"" alt+o t || fail "\"Ajouter un titre\" opened no title dialog"
wait_named "$titre_dialogue"
# The line box has the keyboard, the page's name in it: the typed line replaces it.
xdotool key ctrl+a
xdotool type --delay 50 "Bonjour à tous"
xdotool key alt+g
sleep 0.2
xdotool key alt+b
sleep 0.2
couleur_dialogue='Editeur Scenova - Choix de  la couleur'
keys_until "named_visible '$couleur_dialogue'" alt+e || fail "Alt+E opened no colour chooser for the shadow"
wait_named "$couleur_dialogue"
# The palette has the keyboard: Home takes the first cell of the first row, pure red.
xdotool key Home
sleep 0.2
xdotool key alt+o
wait_closed "$couleur_dialogue" "the colour chooser confirmed with Alt+O"
wait_named "$titre_dialogue"
keys_until "! named_visible \"$titre_dialogue\"" alt+o || fail "Alt+O did not close the title dialog"

# --- The text zone: Alt+O, X; Alt+C opens the text entry window; two lines typed; Alt+O twice. ---
texte_dialogue="Editeur Scenova - Présentation d'un texte"
saisie_dialogue='Editeur Scenova - Saisie/Modification de texte'
wait_named "$fenetre"
keys_until "named_visible \"$texte_dialogue\"" alt+o x || fail "\"Ajouter une zone de texte\" opened no text dialog"
wait_named "$texte_dialogue"
keys_until "named_visible '$saisie_dialogue'" alt+c || fail "Alt+C opened no text entry window"
wait_named "$saisie_dialogue"
# The text box has the keyboard; the name box proposes the first free name.
xdotool type --delay 50 "Première ligne du texte"
xdotool key Return
xdotool type --delay 50 "Deuxième ligne"
sleep 0.2
xdotool key alt+o
wait_closed "$saisie_dialogue" "the text entry window confirmed with Alt+O"
expect_records "$prog/classe/texte/TEXTE_001.TXT" "Première ligne du texte" "Deuxième ligne"
wait_named "$texte_dialogue"
keys_until "! named_visible \"$texte_dialogue\"" alt+o || fail "Alt+O did not close the text dialog"

# Ctrl+Z takes the text zone off the canvas, Ctrl+Y puts it back: its white letters go and come.
text_letters() { count_colour "$(page_part "$(screenshot)" "$ex" "$ey" 11 101 238 40)" 255,255,255; }
text_shown() { [ "$(text_letters)" -gt 100 ]; }
text_gone() { [ "$(text_letters)" = 0 ]; }
wait_named "$fenetre"
poll text_shown || fail "the text zone's letters are not on the canvas"
keys_until text_gone ctrl+z || fail "Ctrl+Z did not take the text zone off"
keys_until text_shown ctrl+y || fail "Ctrl+Y did not put the text zone back"

# --- Ctrl+S: the page file, the models and the text, byte for byte. ---
wait_named "$fenetre"
before=$(md5sum < "$prog/classe/scenario/depart.dat")
keys_until '[ "$(md5sum < "$prog/classe/scenario/depart.dat")" != "$before" ]' ctrl+s || fail "Ctrl+S did not save the page"
sleep 0.3
titre="[TYPE]titre|[LIGNE_TITRE]Bonjour à tous|[X]10|[Y]10|[POLICE]Arial|[TAILLE] 32|[GRAS] 1|[ITALIQUE]0|[SOULIGNE]0|[COULEUR]0|[OMBRE] 1|[OMBRE_COULEUR] 255|"
texte="[TYPE]texte|[FICHIER_TEXTE]TEXTE_001.TXT|[X]10|[Y]100|[LARGEUR]240|[HAUTEUR]320|[POLICE]Arial|[GRAS]0|[ITALIQUE]0|[TAILLE]12|[ALIGNEMENT]0|[COULEUR]16777215|[OMBRE]1|[OMBRE_COULEUR]12583104|"
expect_records "$prog/classe/scenario/depart.dat" "$page" "$titre" "$texte"
expect_records "$prog/_ressources/defaut/TITRE.TXT" "${titre/Bonjour à tous/}"
expect_records "$prog/_ressources/defaut/TEXTE.TXT" "${texte/TEXTE_001.TXT/}"
expect_records "$prog/classe/texte/TEXTE_001.TXT" "Première ligne du texte" "Deuxième ligne"
ls "$prog/classe/texte" | grep -qvx 'TEXTE_001.TXT' && fail "other files in texte/: $(ls "$prog/classe/texte")"

# The page as the editor shows it, with its thin frames around the title and the text zone.
xdotool mousemove 1023 767
sleep 0.3
editor_shot=$(screenshot)
[ "$(page_corner "$editor_shot")" = "$ex $ey" ] || fail "the editor's page moved"
# The title's frame: its top edge runs along page row 10 from column 10, its left edge down
# page column 10; the text of the title lies inside.
right=$(last_not_green "$(page_part "$editor_shot" "$ex" "$ey" 0 10 640 1)")
bottom=$(last_not_green "$(page_part "$editor_shot" "$ex" "$ey" 10 0 1 95)")
[ "$right" -gt 100 ] && [ "$right" -lt 630 ] || fail "the title's frame ends at column $right in the editor"
[ "$bottom" -gt 40 ] && [ "$bottom" -lt 95 ] || fail "the title's frame ends at row $bottom in the editor"

keys_until player_gone alt+f q || fail "Fichier > Quitter did not end the editor"
wait_exit "Fichier > Quitter"

# --- The player on the saved presentation. ---
start_player "$prog"
wait_window >/dev/null
player_corner=""
for _ in $(seq $((E2E_WAIT * 5))); do
  player_gone && player_died "the page"
  player_corner=$(page_corner "$(screenshot)")
  [ -n "$player_corner" ] && break
  sleep 0.2
done
[ -n "$player_corner" ] || fail "the player never showed the 640x480 page"
read -r px py <<<"$player_corner"
xdotool mousemove 0 767
sleep 0.5
player_shot=$(screenshot)

# Inside the title's frame, the pure black pixels of the title are those the editor showed.
tw=$((right - 11)); th=$((bottom - 11))
d=$(differing_pixels "$(black_mask "$(page_part "$editor_shot" "$ex" "$ey" 11 11 $tw $th)")" \
                     "$(black_mask "$(page_part "$player_shot" "$px" "$py" 11 11 $tw $th)")")
[ "$d" = 0 ] || fail "the title's black pixels differ between the editor and the player ($d pixels)"
title_part=$(page_part "$player_shot" "$px" "$py" 10 10 $((right - 8)) $((bottom - 8)))
n=$(count_colour "$title_part" 0,0,0)
[ "$n" -gt 1000 ] || fail "the title has only $n black pixels in the player"
n=$(count_colour "$title_part" 255,0,0)
[ "$n" -gt 30 ] || fail "the title's red shadow has only $n pixels in the player"

# The text zone: the same pixels in both programs, inside the editor's frame; white letters and
# their purple shadow.
text_editor=$(page_part "$editor_shot" "$ex" "$ey" 11 101 238 318)
text_player=$(page_part "$player_shot" "$px" "$py" 11 101 238 318)
d=$(differing_pixels "$text_editor" "$text_player")
[ "$d" = 0 ] || fail "the text zone differs between the editor and the player ($d pixels)"
n=$(count_colour "$text_player" 255,255,255)
[ "$n" -gt 100 ] || fail "the text zone has only $n white pixels in the player"
n=$(count_colour "$text_player" 192,0,192)
[ "$n" -gt 5 ] || fail "the text's shadow has only $n purple pixels in the player"
# Both lines: white pixels in the first line's band and in the second's, none far below.
line1=$(count_colour "$(page_part "$player_shot" "$px" "$py" 10 100 240 18)" 255,255,255)
line2=$(count_colour "$(page_part "$player_shot" "$px" "$py" 10 118 240 18)" 255,255,255)
below=$(count_colour "$(page_part "$player_shot" "$px" "$py" 10 140 240 280)" 255,255,255)
[ "$line1" -gt 50 ] && [ "$line2" -gt 50 ] && [ "$below" = 0 ] ||
  fail "the text's lines are not where expected (white pixels: $line1, $line2, then $below below)"

# Everywhere else the page is plain green: nothing shows outside the two objects.
rest=$(convert "$(page_part "$player_shot" "$px" "$py" 0 0 640 480)" -fill 'rgb(0,255,0)' \
       -draw "rectangle 10,10 $((right + 3)),$((bottom + 3))" -draw "rectangle 10,100 251,421" \
       -format '%k' info:)
[ "$rest" = 1 ] || fail "the player's page shows something outside the title and the text zone"

xdotool key Escape
wait_exit "Escape with one presentation"
echo "editor_objects: ok"
