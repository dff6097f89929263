#!/usr/bin/env bash
# Screenshots of every page of the demo presentation, in the player and on the editor's canvas,
# so that a change meant to keep the looks can be checked pixel for pixel.
#
#   bench/demo_screenshots.sh PROGRAM_FOLDER OUT_DIR     takes the shots (a built program folder:
#                                                        scenova3, atelivo3, _ressources, demo)
#   bench/demo_screenshots.sh --compare DIR_A DIR_B      counts the differing pixels of each pair
#
# Each page is shown as the presentation's start page. Pixels that move by themselves (a video
# playing) are found by taking each shot twice and are left out of the comparison.
set -euo pipefail

if [ "${1:-}" = --compare ]; then
  a=$2 b=$3 status=0
  for shot in "$a"/*.png; do
    name=$(basename "$shot")
    case $name in *.moving.png) continue ;; esac
    [ -f "$b/$name" ] || { echo "$name: missing in $b"; status=1; continue; }
    masked() { # shot, own mask, other mask -> shot with both masks' pixels painted white
      convert "$1" "$2" -compose lighten -composite "$3" -compose lighten -composite "$4"
    }
    tmp=$(mktemp -d)
    masked "$shot" "$a/${name%.png}.moving.png" "$b/${name%.png}.moving.png" "$tmp/a.png"
    masked "$b/$name" "$a/${name%.png}.moving.png" "$b/${name%.png}.moving.png" "$tmp/b.png"
    diff=$(compare -metric AE "$tmp/a.png" "$tmp/b.png" null: 2>&1 || true)
    rm -rf "$tmp"
    echo "$name: $diff differing pixels"
    [ "$diff" = 0 ] || status=1
  done
  exit $status
fi

program=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
SCENOVA_PROGRAM_DIR=$program
source "$(dirname "$0")/../tests/e2e/lib.sh"
start_display 1280x800
start_window_manager

# Two screenshots 0.8 s apart once the screen has settled: the shot, and the mask of what moved.
shoot() {
  local previous="" now first second
  for _ in $(seq 60); do
    now=$(screenshot)
    if [ -n "$previous" ] && [ "$(compare -metric AE "$previous" "$now" null: 2>&1 || true)" = 0 ]; then break; fi
    previous=$now
    sleep 0.5
  done
  first=$(screenshot)
  sleep 0.8
  second=$(screenshot)
  cp "$first" "$out/$1.png"
  compare "$first" "$second" -compose src -highlight-color white -lowlight-color black "$out/$1.moving.png" || true
}

for page in "$program"/demo/scenario/*.dat; do
  name=$(basename "$page" .dat)
  prog="$E2E_TMP/prog-$name"
  mkdir -p "$prog"
  (cd "$program" && tar cf - .) | (cd "$prog" && tar xf -)
  cp "$page" "$prog/demo/scenario/depart.dat"
  rm -rf "$prog/_ressources/defaut" && mkdir -p "$prog/_ressources/defaut"
  write_records "$prog/_ressources/defaut/Récent.txt" "[RECENT1]$prog/demo/|[RECENT2]|[RECENT3]|[RECENT4]|"
  xdotool mousemove 1279 799

  start_player "$prog"
  wait_window >/dev/null
  shoot "player_$name"
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true

  start_editor_on_recent "$prog"
  sleep 1
  xdotool mousemove 1279 799
  shoot "editor_$name"
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
  echo "$name: shot" >&2
done
