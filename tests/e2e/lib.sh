#!/usr/bin/env bash
# Shared helpers of the end-to-end tests: a private X display, a program folder made for the test,
# records written as the earlier version wrote them, screenshots and their pixels.
set -euo pipefail

E2E_TMP=$(mktemp -d)
XVFB_PID=""
APP_PID=""
WM_PID=""

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  # The display is free again only once its server has gone: the next test may take its number.
  [ -n "$XVFB_PID" ] && wait "$XVFB_PID" 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# How long a wait for the desktop or the program may last before it counts as a fault. The waits
# end as soon as the state is reached; the limit is generous so that a loaded machine (a fresh
# clone building on every core) never fails a test that a quiet one passes.
E2E_WAIT=${E2E_WAIT:-30}

# Polls a command every 0.1 s until it succeeds (0) or the limit passes (1). A second command,
# when given with --unless, ends the wait at once (2) when it succeeds: a process that died.
poll() {
  local unless=""
  if [ "$1" = --unless ]; then unless=$2; shift 2; fi
  local deadline=$((SECONDS + E2E_WAIT))
  while :; do
    "$@" && return 0
    [ -n "$unless" ] && eval "$unless" && return 2
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

display_ready() { xdpyinfo >/dev/null 2>&1; }
# The display answers, and it is ours: its lock names our server (an older one still closing
# would answer for a moment, then leave the display without a server).
our_display_ready() {
  [ "$(tr -d ' \n' 2>/dev/null < "/tmp/.X${DISPLAY#:}-lock")" = "$XVFB_PID" ] && display_ready
}
gone() { ! kill -0 "$1" 2>/dev/null; }

# Starts Xvfb on a free display at the given screen size (default 1024x768).
start_display() {
  local size=${1:-1024x768}
  for n in $(seq 90 140); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    # -noreset: the server would otherwise start over each time its last client leaves (the
    # readiness probe is one), and a client connecting at that moment would be refused.
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    # A display taken meanwhile makes Xvfb end at once: then the next one is tried.
    poll --unless "gone $XVFB_PID" our_display_ready && return 0
    kill "$XVFB_PID" 2>/dev/null || true
  done
  fail "no X display could be started"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts a window manager on the display (a desktop with title bars and a task bar's worth of
# window decorations).
start_window_manager() {
  openbox --config-file /dev/null >"$E2E_TMP/wm.log" 2>&1 &
  WM_PID=$!
  poll --unless "gone $WM_PID" wm_running && return 0
  cat "$E2E_TMP/wm.log" >&2
  fail "the window manager did not start within ${E2E_WAIT} s"
}

# A French keyboard layout, so that "é", "è" and "à" have keys of their own. Otherwise xdotool
# types them by remapping a spare key for an instant, and a program busy elsewhere (a loaded
# machine, a sanitizer build) may read the key after the mapping is gone and lose the letter.
use_french_keyboard() {
  setxkbmap -layout fr || fail "setxkbmap could not load the French layout"
}

# Makes a program folder holding a copy of the player: prints its path.
make_program_folder() {
  local dir="$E2E_TMP/prog"
  mkdir -p "$dir/_ressources"
  cp "$SCENOVA_PROGRAM_DIR/scenova3" "$dir/"
  echo "$dir"
}

# Makes a program folder holding both programs, the editor's first-start defaults and an empty
# presentation "Ma classe" (folder classe/), first in the editor's recent list: prints its path.
make_editor_folder() {
  local prog="$E2E_TMP/prog" sub
  mkdir -p "$prog"
  (cd "$SCENOVA_PROGRAM_DIR" && tar cf - --exclude=./demo .) | (cd "$prog" && tar xf -)
  [ -x "$prog/atelivo3" ] || fail "no atelivo3 in $SCENOVA_PROGRAM_DIR"
  rm -rf "$prog/_ressources/defaut"
  mkdir -p "$prog/_ressources/defaut"
  for sub in image scenario son texte vignette video exe document; do mkdir -p "$prog/classe/$sub"; done
  write_records "$prog/classe/descr.txt" "$(project_record "Ma classe" classe)"
  write_records "$prog/_ressources/defaut/Récent.txt" "[RECENT1]$prog/classe/|[RECENT2]|[RECENT3]|[RECENT4]|"
  echo "$prog"
}

# Starts the editor of a program folder in the background; once its window shows, opens the
# first presentation of its recent list (Fichier, 1).
start_editor_on_recent() {
  export SCENOVA_CONFIG_DIR="$E2E_TMP/config"
  "$1/atelivo3" >"$E2E_TMP/editor.log" 2>&1 &
  APP_PID=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Editeur Scenova V\.3$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.5
  xdotool key alt+f
  sleep 0.3
  xdotool key 1
}

# Where a page of one colour ("rgb(r,g,b)") and size (640 480 unless given) shows on the screen:
# prints "x y" of its top-left corner once it is there; fails when it never shows.
wait_page_corner() {
  local colour=$1 width=${2:-640} height=${3:-480} box="" w h x y
  for _ in $(seq 50); do
    box=$(convert "$(screenshot)" -fill black +opaque "$colour" -trim -format '%w %h %X %Y' info: 2>/dev/null || true)
    read -r w h x y <<<"$box"
    if [ "${w:-0}" = "$width" ] && [ "${h:-0}" = "$height" ]; then
      echo "${x#+} ${y#+}"
      return 0
    fi
    sleep 0.2
  done
  cat "$E2E_TMP/editor.log" >&2
  fail "the page never showed at ${width}x${height} (last box: $box)"
}

# Writes lines as a record file: Windows-1252, CR LF. Arguments: file, then one line each.
write_records() {
  local file=$1; shift
  mkdir -p "$(dirname "$file")"
  : > "$file"
  for line in "$@"; do printf '%s\r\n' "$line" | iconv -f UTF-8 -t WINDOWS-1252 >> "$file"; done
}

# The project record of a presentation: title, folder, then extra fields as "[KEY]value|" text.
project_record() {
  local r="[VERSION]3|[NOM]|[RUE]|[CODE_POSTAL]|[VILLE]|[TITRE_PRESENTATION]$1|[DOSSIER_PRESENTATION]$2|[BARRE_TACHES]0|[BOUTONS_NAVIGATION]${3:-0}|[COULEUR_ARRIERE_PLAN]8388608|"
  for i in 0 1 2 3; do r+="[FICHIER_MUSIQUE_$i] |[VOLUME_G_$i]100|[VOLUME_D_$i]100|"; done
  echo "$r"
}

# A plain page record of 640x480 in a colour (decimal COLORREF).
page_record() {
  echo "[TYPE]page|[FICHIER_PAGE]$1|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR]640|[HAUTEUR]480|[COULEUR_FOND]$2|"
}

# A frame link button to a page at x, y (page pixels), 100x60.
page_link_record() {
  echo "[TYPE]lien page|[BTN_ASPECT]cadre|[BTN_CODE_SYMBOLE]240|[BTN_TAILLE_SYMBOLE]40|[BTN_X]$2|[BTN_Y]$3|[BTN_FORME_CADRE]0|[BTN_EPAISSEUR_CADRE]3|[BTN_LARGEUR]100|[BTN_HAUTEUR]60|[BTN_COULEUR]0|[BTN_OMBRE]0|[BTN_OMBRE_COULEUR]16777215|[FICHIER_PAGE]$1|[FICHIER_IMAGE_FOND]|[LARGEUR]640|[HAUTEUR]480|[COULEUR_FOND]0|[INFO_BULLE]Suite|"
}

# Starts the player of a program folder in the background.
start_player() {
  export SCENOVA_CONFIG_DIR="$E2E_TMP/config"
  "$1/scenova3" >"$E2E_TMP/player.log" 2>&1 &
  APP_PID=$!
}

# Fails at once, with the player's output, when the player has ended.
player_gone() { [ -n "$APP_PID" ] && gone "$APP_PID"; }
player_died() {
  cat "$E2E_TMP/player.log" >&2
  fail "the player ended while waiting for $1"
}

# The id of the first visible window named "Scenova V3"; fails when there is none.
visible_window() {
  E2E_FOUND=$(xdotool search --onlyvisible --name '^Scenova V3$' 2>/dev/null | head -n1 || true)
  [ -n "$E2E_FOUND" ]
}

# True when a window's geometry is the same as at the previous call (the window has settled).
E2E_LAST_GEOMETRY=""
geometry_settled() {
  local now
  now=$(xdotool getwindowgeometry "$1" 2>/dev/null || true)
  [ -n "$now" ] && [ "$now" = "$E2E_LAST_GEOMETRY" ] && return 0
  E2E_LAST_GEOMETRY=$now
  sleep 0.2
  return 1
}

# Waits until a window named "Scenova V3" is mapped and has stopped moving; prints its id.
wait_window() {
  local r=0
  poll --unless player_gone visible_window || r=$?
  [ $r -eq 2 ] && player_died "its window"
  if [ $r -ne 0 ]; then
    cat "$E2E_TMP/player.log" >&2
    fail "the player's window did not appear within ${E2E_WAIT} s"
  fi
  E2E_LAST_GEOMETRY=""
  poll geometry_settled "$E2E_FOUND" || true
  echo "$E2E_FOUND"
}

# True when a window has the size "WxH".
window_size_is() { xdotool getwindowgeometry "$1" 2>/dev/null | grep -q "Geometry: $2\$"; }

# Waits until a window has the size "WxH" (a window manager may resize it after it shows).
wait_window_size() {
  local r=0
  poll --unless player_gone window_size_is "$1" "$2" || r=$?
  [ $r -eq 0 ] && return 0
  [ $r -eq 2 ] && player_died "the window to be $2 ($3)"
  fail "window is $(xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'), not $2 ($3), after ${E2E_WAIT} s"
}

# Position "x y" of the first visible "Scenova V3" window of a given width, e.g. a dialog.
window_of_width() {
  E2E_FOUND=$(for id in $(xdotool search --onlyvisible --name '^Scenova V3$' 2>/dev/null); do
      xdotool getwindowgeometry "$id"; done | awk -v w="$1" '/Position/ {split($2, p, ","); x = p[1]; y = p[2]}
      $1 == "Geometry:" && index($2, w "x") == 1 {print x, y; exit}')
  [ -n "$E2E_FOUND" ]
}

# Waits until a "Scenova V3" window of that width is shown; prints "x y".
wait_window_of_width() {
  local r=0
  poll --unless player_gone window_of_width "$1" || r=$?
  [ $r -eq 2 ] && player_died "a window $1 pixels wide"
  [ $r -eq 0 ] || fail "no window $1 pixels wide appeared within ${E2E_WAIT} s"
  echo "$E2E_FOUND"
}

# Takes a screenshot of the whole screen; prints its path.
screenshot() {
  local shot="$E2E_TMP/shot-$RANDOM.png"
  import -window root "$shot"
  echo "$shot"
}

# The colour of a pixel of a picture as "r,g,b".
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# Fails unless the pixel at x, y of a picture is the expected "r,g,b".
expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "pixel $2,$3 is $got, expected $4 ($5)"
}

# True when the pixel at x, y of a new screenshot is the colour; keeps the shot in E2E_SHOT.
pixel_is() {
  E2E_SHOT=$(screenshot)
  [ "$(pixel "$E2E_SHOT" "$1" "$2")" = "$3" ]
}

# Waits until the pixel at x, y of the screen shows the expected colour.
wait_pixel() {
  local r=0
  poll --unless player_gone pixel_is "$1" "$2" "$3" || r=$?
  [ $r -eq 0 ] && return 0
  [ $r -eq 2 ] && player_died "pixel $1,$2 to become $3 ($4)"
  fail "pixel $1,$2 is $(pixel "$E2E_SHOT" "$1" "$2"), expected $3 ($4), after ${E2E_WAIT} s"
}

# Waits until the player has ended.
wait_exit() {
  poll player_gone || fail "the player did not end within ${E2E_WAIT} s ($1)"
  wait "$APP_PID" || true
  APP_PID=""
}

# --- Windows by name, keys, written records ------------------------------------------------------

# True when a visible window has exactly that name (a pattern: escape "." "(" "[" …); E2E_FOUND
# holds its id.
named_visible() {
  E2E_FOUND=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
  [ -n "$E2E_FOUND" ]
}
editor_gone() { [ -n "$APP_PID" ] && gone "$APP_PID"; }
editor_died() {
  cat "$E2E_TMP/editor.log" >&2
  fail "the editor ended while waiting for $1"
}

# Waits until a window of that name shows and gives it the keyboard; E2E_WIN holds its id. The
# second argument says what failed when it never shows.
wait_named() {
  local r=0
  poll --unless editor_gone named_visible "$1" || r=$?
  [ $r -eq 2 ] && editor_died "\"$1\""
  if [ $r -ne 0 ]; then
    [ -f "$E2E_TMP/editor.log" ] && cat "$E2E_TMP/editor.log" >&2
    fail "${2:-the window \"$1\"} did not appear within ${E2E_WAIT} s"
  fi
  E2E_WIN=$E2E_FOUND
  xdotool windowactivate --sync "$E2E_WIN" >/dev/null 2>&1 || true
  sleep 0.3
}

# Waits until no window of that name shows any more.
wait_closed() {
  local r=0
  poll --unless editor_gone eval "! named_visible \"$1\"" || r=$?
  [ $r -eq 2 ] && editor_died "\"$1\" to close"
  [ $r -eq 0 ] || fail "${2:-the window \"$1\"} did not close within ${E2E_WAIT} s"
}

# Presses keys, one after the other, until a condition holds: a busy machine may take a key
# before the menu or the button it is meant for is ready, so the keys are pressed again.
keys_until() {
  local condition=$1; shift
  local deadline=$((SECONDS + E2E_WAIT))
  until eval "$condition"; do
    [ $SECONDS -ge $deadline ] && return 1
    for key in "$@"; do xdotool key "$key"; sleep 0.3; done
    for _ in $(seq 50); do eval "$condition" && return 0; sleep 0.1; done
  done
}

# Fails unless a file holds exactly these record lines (Windows-1252, CR LF).
expect_records() {
  local file=$1; shift
  local expected="$E2E_TMP/expected"
  [ -e "$file" ] || fail "$(basename "$file") was not written"
  write_records "$expected" "$@"
  cmp -s "$file" "$expected" || fail "$(basename "$file") differs:
$(od -c "$file" | head -20)
expected:
$(od -c "$expected" | head -20)"
}
