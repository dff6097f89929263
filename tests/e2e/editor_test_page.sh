#!/usr/bin/env bash
# An author tries a page at once: in the editor, on the demo's second page, F5 starts the player
# beside the editor on that very page, full screen; Escape ends the player and the editor is there
# again, with its page.
source "$(dirname "$0")/lib.sh"
start_display 1280x800
start_window_manager

# Both programs, with the demo presentation first in the editor's recent list.
prog=$(make_editor_folder)
cp -r "$SCENOVA_PROGRAM_DIR/demo" "$prog/demo"
write_records "$prog/_ressources/defaut/Récent.txt" "[RECENT1]$prog/demo/|[RECENT2]|[RECENT3]|[RECENT4]|"
start_editor_on_recent "$prog"
wait_named 'SCENOVA - Editeur de liens V 3\.3 - \[Découverte de Scenova \(depart\.dat\)\]' "the demo's start page"
sleep 0.5

# The page lies on the presentation's colour below the menu bar: its box gives its place on the
# screen, in ox and oy, once it shows whole at that size.
wait_page_box() {
  local box="" w h x y
  for _ in $(seq 50); do
    box=$(convert "$(screenshot)" -crop 1280x740+0+40 +repage -trim -format '%w %h %X %Y' info: 2>/dev/null || true)
    read -r w h x y <<<"$box"
    if [ "$w" = "$1" ] && [ "$h" = "$2" ]; then
      ox=$((${x#+})); oy=$((${y#+} + 40))
      return 0
    fi
    sleep 0.2
  done
  fail "the page never showed whole at $1x$2 (box: $box)"
}
wait_page_box 1024 640

# The first link of the path (40,565, 50x50) leads to the second page: its context menu opens it.
xdotool mousemove $((ox + 65)) $((oy + 590))
sleep 0.2
xdotool click 3
sleep 0.4
xdotool key o
wait_named 'SCENOVA - Editeur de liens V 3\.3 - \[Découverte de Scenova \(formes\.dat\)\]' "the second page"

# F5: the player starts on that page (900x640, centred on the screen, rgb(255,245,200) beside
# its title); the editor asked nothing, the page being saved.
xdotool key F5
player=""
for _ in $(seq 100); do
  player=$(pgrep -f -x "$prog/scenova3 --page formes.dat $prog/demo" || true)
  [ -n "$player" ] && break
  sleep 0.1
done
[ -n "$player" ] || fail "F5 started no player"
poll visible_window || fail "the player's window did not appear"
wait_pixel 200 90 "255,245,200" "the second page in the player"
gone "$APP_PID" && fail "the editor ended when the player started"

# Escape ends the player; the editor is back on its page.
xdotool key Escape
poll gone "$player" || { kill "$player" 2>/dev/null; fail "Escape did not end the player"; }
wait_named 'SCENOVA - Editeur de liens V 3\.3 - \[Découverte de Scenova \(formes\.dat\)\]' "the editor after the player"
wait_page_box 900 640
expect_pixel "$(screenshot)" $((ox + 10)) $((oy + 10)) "255,245,200" "the editor's page after the player"

xdotool key alt+f q
wait_exit "Fichier > Quitter"
echo "editor_test_page: ok"
