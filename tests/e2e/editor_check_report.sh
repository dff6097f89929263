#!/usr/bin/env bash
# A teacher checks a presentation from the keyboard: F7 opens "Vérification de la présentation"
# on its report, which finds the link of "suite.dat" to a page that does not exist; a double-click
# on that finding opens "suite.dat" in the editor.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
start_window_manager

prog=$(make_editor_folder)
write_records "$prog/classe/scenario/depart.dat" "$(page_record depart.dat 65280)" "$(page_link_record suite.dat 100 100)"
write_records "$prog/classe/scenario/suite.dat" "$(page_record suite.dat 16711680)" "$(page_link_record absente.dat 300 200)"

export SCENOVA_CONFIG_DIR="$E2E_TMP/config"
"$prog/atelivo3" >"$E2E_TMP/editor.log" 2>&1 &
APP_PID=$!
wait_named 'Editeur Scenova V\.3'
depart='.*\(depart\.dat\)\]'
keys_until 'named_visible "$depart"' alt+f 1 || fail "the recent presentation did not open its start page"
wait_named "$depart"

# (xdotool's patterns see bytes: an accented letter is two of them)
rapport='V.*rification de la pr.*sentation'
keys_until 'named_visible "$rapport"' F7 || fail "F7 opened no report window"
wait_named "$rapport"

# The one finding is chosen when the report shows: its row is the only one drawn in the colour of
# a selection. Its middle is double-clicked.
selected_row() {
  local shot w h x y
  shot=$(screenshot)
  read -r w h x y <<<"$(convert "$shot" -fill black +opaque 'rgb(48,140,198)' -trim -format '%w %h %X %Y' info: 2>/dev/null || true)"
  [ "${w:-0}" -gt 100 ] && [ "${h:-0}" -gt 8 ] && [ "${h:-0}" -lt 60 ] || return 1
  E2E_ROW="$((${x#+} + w / 2)) $((${y#+} + h / 2))"
}
poll selected_row || { cat "$E2E_TMP/editor.log" >&2; fail "the report shows no chosen finding"; }
read -r rx ry <<<"$E2E_ROW"
xdotool mousemove "$rx" "$ry" click --repeat 2 --delay 80 1

suite='.*\(suite\.dat\)\]'
poll named_visible "$suite" || { cat "$E2E_TMP/editor.log" >&2; fail "the double-click did not open suite.dat"; }
# Nothing was written by the check.
expect_records "$prog/classe/scenario/suite.dat" "$(page_record suite.dat 16711680)" "$(page_link_record absente.dat 300 200)"
echo "PASS"
