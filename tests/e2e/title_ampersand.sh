#!/usr/bin/env bash
# A title holding "&" looks the same on the editor's canvas as in the player: "Pierre & Marie"
# hides its single "&" (an access-key mark) and "&&" shows one "&", in both programs. The title is
# pure red on a white page; the two screenshots' red pixels must match.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_window_manager

prog=$(make_editor_folder)
titre="[TYPE]titre|[LIGNE_TITRE]Pierre & Marie && R&D|[X]60|[Y]80|[POLICE]Arial|[TAILLE]28|[GRAS]0|[ITALIQUE]0|[SOULIGNE]0|[COULEUR]255|[OMBRE]0|[OMBRE_COULEUR]0|"
write_records "$prog/classe/scenario/depart.dat" "$(page_record depart.dat 16777215)" "$titre"

# The pure red pixels of a screenshot, trimmed to their box, as a black and white picture.
red_mask() {
  convert "$1" -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' -trim +repage "$2" 2>/dev/null
}
# Waits until the screen shows red pixels and they have stopped changing; writes their mask.
wait_red_mask() {
  local previous="" now
  for _ in $(seq 100); do
    red_mask "$(screenshot)" "$1" || true
    now=$(identify -format '%w %h %#' "$1" 2>/dev/null || true)
    if [ -n "$now" ] && [ "${now%% *}" -gt 50 ] && [ "$now" = "$previous" ]; then return 0; fi
    previous=$now
    sleep 0.2
  done
  fail "no steady red title on the screen ($2; last: $now)"
}

start_player "$prog"
wait_window >/dev/null
wait_red_mask "$E2E_TMP/player.png" "player"
xdotool key Escape
wait_exit "Escape in the player"

start_editor_on_recent "$prog"
wait_red_mask "$E2E_TMP/editor.png" "editor"

size() { identify -format '%wx%h' "$1"; }
[ "$(size "$E2E_TMP/editor.png")" = "$(size "$E2E_TMP/player.png")" ] ||
  fail "the title is $(size "$E2E_TMP/editor.png") in the editor, $(size "$E2E_TMP/player.png") in the player"
diff=$(compare -metric AE "$E2E_TMP/editor.png" "$E2E_TMP/player.png" null: 2>&1 || true)
[ "$diff" = 0 ] || fail "the title's pixels differ between the editor and the player ($diff pixels)"

xdotool key alt+f q
wait_exit "Fichier > Quitter"
echo "title_ampersand: ok"
