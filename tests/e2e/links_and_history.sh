#!/usr/bin/env bash
# A click on a page link shows the linked page; the previous-page button of the navigation panel
# brings the first page back; the home button too.
source "$(dirname "$0")/lib.sh"
start_display 1024x768
prog=$(make_program_folder)
write_records "$prog/classe/descr.txt" "$(project_record "Notre classe" classe 1)"
# The start page is light blue (&HFFC0C0), the second page green (&H00C000).
write_records "$prog/classe/scenario/depart.dat" "$(page_record depart.dat 16761024)" "$(page_link_record suite.dat 40 40)"
write_records "$prog/classe/scenario/suite.dat" "$(page_record suite.dat 49152)" "$(page_link_record suite.dat 300 300)"
start_player "$prog"
wait_window >/dev/null
wait_pixel 512 600 "192,192,255" "start page"
# The link lies at page (40, 40) + the page's corner (192, 144): click its middle.
xdotool mousemove 282 214 click 1
wait_pixel 512 600 "0,192,0" "linked page after the click"
xdotool mousemove 542 474 click 1   # the second page links to itself: history |depart|suite|suite
wait_pixel 512 600 "0,192,0" "page linked to itself"
# The navigation panel (57x17) lies against the top-right corner: previous is its middle button.
xdotool mousemove 997 8 click 1
wait_pixel 512 600 "0,192,0" "previous page: the same page again"
xdotool mousemove 997 8 click 1
wait_pixel 512 600 "192,192,255" "previous page: the start page"
xdotool mousemove 282 214 click 1
wait_pixel 512 600 "0,192,0" "linked page again"
xdotool mousemove 977 8 click 1     # home
wait_pixel 512 600 "192,192,255" "home"
xdotool mousemove 1015 8 click 1    # quit, with one presentation: the end
wait_exit "quit button"
echo "links_and_history: ok"
