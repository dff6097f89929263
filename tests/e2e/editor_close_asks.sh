#!/usr/bin/env bash
# Closing the editor's window with a modified page asks whether to save it. "Annuler" keeps the
# window and the page; "Oui" whose save fails (the scenario folder has become a file: even root
# cannot write under it) says why and keeps the window too; "Oui" that saves closes it.
source "$(dirname "$0")/lib.sh"
start_display 1024x768

# A window manager whose Alt+F4 closes the active window as its close box does.
cat >"$E2E_TMP/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
XML
openbox --config-file "$E2E_TMP/rc.xml" >"$E2E_TMP/wm.log" 2>&1 &
WM_PID=$!
poll --unless "gone $WM_PID" wm_running || { cat "$E2E_TMP/wm.log" >&2; fail "the window manager did not start"; }

prog=$(make_editor_folder)
convert -size 160x120 xc:'rgb(200,30,30)' "BMP3:$prog/classe/vignette/chat.bmp"
page="[TYPE]page|[FICHIER_PAGE]depart.dat|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR]640|[HAUTEUR]480|[COULEUR_FOND]65280|"
vignette="[TYPE]vignette|[FICHIER_VIGNETTE]chat.bmp|[X]300|[Y]200|[LARGEUR]160|[HAUTEUR]120|[RAPPORT]1.333333|"
write_records "$prog/classe/scenario/depart.dat" "$page" "$vignette"
original=$(cat "$prog/classe/scenario/depart.dat")

export SCENOVA_CONFIG_DIR="$E2E_TMP/config"
"$prog/atelivo3" >"$E2E_TMP/editor.log" 2>&1 &
APP_PID=$!

main='SCENOVA - Editeur de liens V 3\.3 - \[Ma classe \(depart\.dat\)\]'

wait_named 'Editeur Scenova V\.3'
sleep 0.5
xdotool key alt+f
sleep 0.3
xdotool key 1
wait_named "$main"

origin=$(wait_page_corner 'rgb(0,255,0)')
read -r ox oy <<<"$origin"
at() { xdotool mousemove $((ox + $1)) $((oy + $2)); sleep 0.1; }

# The page is modified: the thumbnail dragged by (+40, +30).
at 380 260
xdotool mousedown 1
sleep 0.1
for s in 1 2 3 4; do at $((380 + 10 * s)) $((260 + 7 * s + (s == 4 ? 2 : 0))); done
xdotool mouseup 1
sleep 0.3

# The close box asks; "Annuler" (Escape) keeps the window and the page.
xdotool key alt+F4
wait_named 'Editeur - Scenova'
xdotool key Escape
wait_closed 'Editeur - Scenova'
sleep 0.5
player_gone && editor_died "the window to stay open after « Annuler »"
named_visible "$main" || fail "the window closed after « Annuler »"
[ "$(cat "$prog/classe/scenario/depart.dat")" = "$original" ] || fail "« Annuler » wrote the page"

# "Oui" whose save fails: the reason is said, and the window stays.
mv "$prog/classe/scenario" "$prog/classe/scenario.d"
echo "pas un dossier" >"$prog/classe/scenario"
xdotool key alt+F4
wait_named 'Editeur - Scenova'
xdotool key Return
wait_named 'Editeur Scenova'
xdotool key Return
wait_closed 'Editeur Scenova'
sleep 0.5
player_gone && editor_died "the window to stay open after a failed save"
named_visible "$main" || fail "the window closed although the page could not be saved"

# The folder back, "Oui" saves the page and the editor ends.
rm "$prog/classe/scenario"
mv "$prog/classe/scenario.d" "$prog/classe/scenario"
xdotool key alt+F4
wait_named 'Editeur - Scenova'
xdotool key Return
wait_exit "the save on closing"
saved=$(iconv -f WINDOWS-1252 -t UTF-8 "$prog/classe/scenario/depart.dat" | sed -n 2p | tr -d '\r')
printf '%s\n' "$saved" | grep -q '\[X\] 340|' || fail "the page saved on closing holds: $saved"
echo "editor_close_asks: ok"
