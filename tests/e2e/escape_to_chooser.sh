#!/usr/bin/env bash
# With several presentations, the chooser lists them; one click starts one; Escape returns to the
# chooser over the splash colour; Escape in the chooser ends the player.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
prog=$(make_program_folder)
write_records "$prog/a_bleu/descr.txt" "$(project_record "Présentation bleue" a_bleu)"
write_records "$prog/a_bleu/scenario/depart.dat" "$(page_record depart.dat 16761024)"
write_records "$prog/b_vert/descr.txt" "$(project_record "Présentation verte" b_vert)"
write_records "$prog/b_vert/scenario/depart.dat" "$(page_record depart.dat 49152)"
start_player "$prog"
wait_window >/dev/null
# The chooser (426x195) is centred; its list starts 12, 28 inside it; entries are in folder order.
read -r cx cy < <(wait_window_of_width 426)
[ -n "$cy" ] || fail "the chooser did not open"
shot=$(screenshot)
cp "$shot" "${E2E_SHOTS:-$E2E_TMP}/chooser.png" 2>/dev/null || true
xdotool mousemove $((cx + 60)) $((cy + 28 + 22)) click 1   # second entry (rows of 14 pixels)
wait_pixel 512 600 "0,192,0" "the green presentation after one click"
xdotool key Escape
wait_pixel 5 5 "255,224,192" "the window's design colour behind the chooser"
xdotool key Escape
wait_exit "Escape in the chooser"
echo "escape_to_chooser: ok"
