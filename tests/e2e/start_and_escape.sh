#!/usr/bin/env bash
# A presentation alone beside the player starts at once, fills the screen without a border,
# shows its start page centred on the presentation's background colour, and Escape ends it.
# Under a window manager it also stays out of the task bar.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
# Run once without and once with a window manager: both times the window covers the screen.
[ "${1:-}" = "--with-window-manager" ] && start_window_manager
prog=$(make_program_folder)
write_records "$prog/classe/descr.txt" \
  "[VERSION]3|[NOM]|[RUE]|[CODE_POSTAL]|[VILLE]|[TITRE_PRESENTATION]Notre classe|[DOSSIER_PRESENTATION]classe|[BARRE_TACHES]0|[BOUTONS_NAVIGATION]0|[COULEUR_ARRIERE_PLAN]8388608|[FICHIER_MUSIQUE_0] |[VOLUME_G_0]100|[VOLUME_D_0]100|[FICHIER_MUSIQUE_1] |[VOLUME_G_1]100|[VOLUME_D_1]100|[FICHIER_MUSIQUE_2] |[VOLUME_G_2]100|[VOLUME_D_2]100|[FICHIER_MUSIQUE_3] |[VOLUME_G_3]100|[VOLUME_D_3]100|"
write_records "$prog/classe/scenario/depart.dat" \
  "[TYPE]page|[FICHIER_PAGE]depart.dat|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR]640|[HAUTEUR]480|[COULEUR_FOND] 16761024|" \
  "[TYPE]titre|[LIGNE_TITRE]Élèves|[X]10|[Y]10|[POLICE]Arial|[TAILLE]32|[GRAS]0|[ITALIQUE]0|[SOULIGNE]0|[COULEUR]255|[OMBRE]0|[OMBRE_COULEUR]0|"
start_player "$prog"
win=$(wait_window)
read -r w h < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ {split($2, a, "x"); print a[1], a[2]}')
[ "$w" = 1024 ] && [ "$h" = 768 ] || fail "window is ${w}x${h}, not the whole 1024x768 screen"
# The page (640x480, light blue &HFFC0C0) lies at (192, 144); the window around it is navy (&H800000).
wait_pixel 512 400 "192,192,255" "page colour at the centre"
shot=$(screenshot)
expect_pixel "$shot" 0 0 "0,0,128" "window background at the top-left corner"
expect_pixel "$shot" 1023 767 "0,0,128" "window background at the bottom-right corner"
expect_pixel "$shot" 192 144 "192,192,255" "page's top-left corner"
expect_pixel "$shot" 191 143 "0,0,128" "just outside the page"
# Under a window manager the full-screen player stays out of the task bar, and still takes keys.
if [ "${1:-}" = "--with-window-manager" ]; then
  xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the window is listed in the task bar"
fi
xdotool key Escape
wait_exit "Escape with one presentation"
echo "start_and_escape: ok"
