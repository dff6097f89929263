#!/usr/bin/env bash
# A pupil's road through the demo with the keyboard alone: Tab puts a ring on the first link and
# Enter follows it; Shift+Tab reaches the navigation buttons, whose home button brings the start
# page back; one Shift+Tab more reaches the page's last link, the end link, and Enter ends the presentation.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
prog="$E2E_TMP/prog"
mkdir -p "$prog"
cp -r "$SCENOVA_PROGRAM_DIR/." "$prog/"
start_player "$prog"
win=$(wait_window)

# The page area, the navigation panel's corner left out.
page_area() { convert "$1" -crop 1024x700+0+40 +repage "$2"; }
# Differing pixels between two page areas.
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
settled_shot() {
  local a b
  a=$(screenshot)
  for _ in $(seq 50); do
    sleep 0.2
    b=$(screenshot)
    [ "$(differ "$a" "$b")" = 0 ] && { echo "$b"; return; }
    a=$b
  done
  echo "$b"
}
# The window may be gone by the key's release (the end link): that is no fault.
key() { xdotool key --window "$win" "$@" 2>/dev/null || true; sleep 0.2; }

start=$(settled_shot); page_area "$start" "$E2E_TMP/start.png"
key Tab
ring=$(settled_shot); page_area "$ring" "$E2E_TMP/ring.png"
[ "$(differ "$E2E_TMP/start.png" "$E2E_TMP/ring.png")" != 0 ] || fail "Tab drew no ring"
key Return
player_gone && player_died "the first link"
next=$(settled_shot); page_area "$next" "$E2E_TMP/next.png"
[ "$(differ "$E2E_TMP/start.png" "$E2E_TMP/next.png")" -gt 10000 ] || fail "Enter did not follow the first link"

# Backwards from nowhere: quit, previous, home.
key shift+Tab; key shift+Tab; key shift+Tab
key Return
home=$(settled_shot); page_area "$home" "$E2E_TMP/home.png"
[ "$(differ "$E2E_TMP/start.png" "$E2E_TMP/home.png")" = 0 ] || fail "the home button did not bring the start page back"

# The ring stays on the home button; the link before it is the page's last, the end link.
key shift+Tab
key Return
wait_exit "the end link followed with Enter"
echo "keyboard_road: ok"
