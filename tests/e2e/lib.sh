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
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display at the given screen size (default 1024x768).
start_display() {
  local size=${1:-1024x768}
  for n in $(seq 90 140); do
    [ -e "/tmp/.X${n}-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    kill "$XVFB_PID" 2>/dev/null || true
  done
  fail "no X display could be started"
}

# Starts a window manager on the display (a desktop with title bars and a task bar's worth of
# window decorations).
start_window_manager() {
  openbox --config-file /dev/null >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0; sleep 0.1; done
  fail "the window manager did not start"
}

# Makes a program folder holding a copy of the player: prints its path.
make_program_folder() {
  local dir="$E2E_TMP/prog"
  mkdir -p "$dir/_ressources"
  cp "$SCENOVA_PROGRAM_DIR/scenova3" "$dir/"
  echo "$dir"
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

# Waits until a window named "Scenova V3" is mapped; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Scenova V3$' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { sleep 0.5; echo "$id"; return 0; }
    sleep 0.1
  done
  cat "$E2E_TMP/player.log" >&2
  fail "the player's window never appeared"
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

# Waits until the pixel at x, y of the screen shows the expected colour (up to 5 s).
wait_pixel() {
  local shot
  for _ in $(seq 25); do
    shot=$(screenshot)
    [ "$(pixel "$shot" "$1" "$2")" = "$3" ] && return 0
    sleep 0.2
  done
  fail "pixel $1,$2 is $(pixel "$shot" "$1" "$2"), expected $3 ($4)"
}

# Waits until the player has ended; fails after 5 s.
wait_exit() {
  for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID" || true; APP_PID=""; return 0; }
    sleep 0.1
  done
  fail "the player did not end ($1)"
}
