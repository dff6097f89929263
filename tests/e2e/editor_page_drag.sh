#!/usr/bin/env bash
# An author at work on a page with the real mouse: the editor opens a presentation from its recent
# list, a thumbnail is dragged to a new place and a text zone widened by its right border; Ctrl+S
# saves, and the page file holds the new places. A right click on a page link then opens the
# linked page through the context menu.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_window_manager

prog=$(make_editor_folder)
convert -size 160x120 xc:'rgb(200,30,30)' "BMP3:$prog/classe/vignette/chat.bmp"

# A green page: a text zone at 50,50 (200x100), a thumbnail at 300,200 (160x120), a page link.
page="[TYPE]page|[FICHIER_PAGE]depart.dat|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR]640|[HAUTEUR]480|[COULEUR_FOND]65280|"
texte="[TYPE]texte|[FICHIER_TEXTE]|[X]50|[Y]50|[LARGEUR]200|[HAUTEUR]100|[POLICE]Arial|[TAILLE]12|[GRAS]0|[ITALIQUE]0|[COULEUR]0|[OMBRE]0|[OMBRE_COULEUR]0|[ALIGNEMENT]0|"
vignette="[TYPE]vignette|[FICHIER_VIGNETTE]chat.bmp|[X]300|[Y]200|[LARGEUR]160|[HAUTEUR]120|[RAPPORT]1.333333|"
lien=$(page_link_record autre.dat 450 50)
write_records "$prog/classe/scenario/depart.dat" "$page" "$texte" "$vignette" "$lien"
write_records "$prog/classe/scenario/autre.dat" "$(page_record autre.dat 255)"

start_editor_on_recent "$prog"
origin=$(wait_page_corner 'rgb(0,255,0)')
read -r ox oy <<<"$origin"

# Moves the mouse to page coordinates.
at() { xdotool mousemove $((ox + $1)) $((oy + $2)); sleep 0.1; }

# Drag the thumbnail from its middle by (+40, +30), in small steps.
at 380 260
xdotool mousedown 1
sleep 0.1
for s in 1 2 3 4; do at $((380 + 10 * s)) $((260 + 7 * s + (s == 4 ? 2 : 0))); done
xdotool mouseup 1
sleep 0.2

# Widen the text zone by its right border: hover inside the border zone, then pull to the right.
at 246 100
xdotool mousedown 1
sleep 0.1
at 270 100
at 296 100
xdotool mouseup 1
sleep 0.2

xdotool key ctrl+s
sleep 0.5
saved=$(iconv -f WINDOWS-1252 -t UTF-8 "$prog/classe/scenario/depart.dat")
line() { printf '%s\n' "$saved" | sed -n "$1p" | tr -d '\r'; }
field() { printf '%s\n' "$1" | grep -o "\[$2\][^|]*" | head -n1; }
[ "$(line 1)" = "$page" ] || fail "the page record changed: $(line 1)"
[ "$(field "$(line 3)" X)" = "[X] 340" ] || fail "thumbnail X: $(line 3)"
[ "$(field "$(line 3)" Y)" = "[Y] 230" ] || fail "thumbnail Y: $(line 3)"
[ "$(field "$(line 3)" LARGEUR)" = "[LARGEUR] 160" ] || fail "thumbnail width: $(line 3)"
[ "$(field "$(line 2)" X)" = "[X] 50" ] || fail "text zone X: $(line 2)"
[ "$(field "$(line 2)" LARGEUR)" = "[LARGEUR] 246" ] || fail "text zone width: $(line 2)"
[ "$(line 4)" = "$lien" ] || fail "the link changed: $(line 4)"

# Right click on the page link, then "&Ouvrir la page liée": the saved page asks nothing.
at 480 70
xdotool click 3
sleep 0.4
xdotool key o
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '\(autre\.dat\)\]$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name '\(autre\.dat\)\]$' >/dev/null 2>&1 || fail "the linked page did not open"

xdotool key alt+f q
wait_exit "Fichier > Quitter"
echo "editor_page_drag: ok"
