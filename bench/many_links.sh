#!/usr/bin/env bash
# Whole-process measurement of pages of many link buttons: the player starts on a presentation
# whose start page holds N symbol link buttons (a 1024×768 page, the buttons in a grid that wraps
# over the page), under Xvfb, to that page painted. For each N: the median time, the time per link
# beyond the page without links, and the time each link adds from the count before. The symbols
# cycle through the Wingdings codes whose glyphs the symbol font holds: code 92 is left out, its
# glyph being missing there, so that the first page to use it pays a one-off search of every
# installed font for it (some 25 ms), which is not a cost of the number of links.
#   bench/many_links.sh [runs] [N ...]      (default: 7 runs; 0 100 500 1000 2000 5000 10000)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build/release}
runs=${1:-7}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(0 100 500 1000 2000 5000 10000)
work=$(mktemp -d)
display=${BENCH_DISPLAY:-:78}
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display SCENOVA_EXIT_AFTER_FIRST_PAINT=1 SCENOVA_CONFIG_DIR=$work/config
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Record lines, Windows-1252 text with CR LF.
record() { printf '%s\r\n' "$1"; }
# A program folder holding the player and one presentation whose start page has N links.
make_folder() {
  local dir=$1 n=$2 i x y
  mkdir -p "$dir/_ressources" "$dir/p/scenario"
  cp "$build/scenova/scenova3" "$dir/"
  cp -r "$build/scenova/_ressources/." "$dir/_ressources/"
  {
    local r="[VERSION]3|[NOM]|[RUE]|[CODE_POSTAL]|[VILLE]|[TITRE_PRESENTATION]Liens|[DOSSIER_PRESENTATION]p|[BARRE_TACHES]0|[BOUTONS_NAVIGATION]0|[COULEUR_ARRIERE_PLAN]8388608|"
    for i in 0 1 2 3; do r+="[FICHIER_MUSIQUE_$i] |[VOLUME_G_$i]100|[VOLUME_D_$i]100|"; done
    record "$r"
  } > "$dir/p/descr.txt"
  {
    record "[TYPE]page|[FICHIER_PAGE]depart.dat|[ASPECT_PAGE]vide|[FICHIER_IMAGE_FOND]|[LARGEUR]1024|[HAUTEUR]768|[COULEUR_FOND]16777215|"
    awk -v n="$n" 'BEGIN {
      for (i = 0; i < n; ++i) {
        x = (i % 24) * 42 + 4; y = (int(i / 24) % 18) * 42 + 4
        code = 33 + i % 199; if (code >= 92) code++
        printf "[TYPE]lien page|[BTN_ASPECT]symbole|[BTN_CODE_SYMBOLE]%d|[BTN_TAILLE_SYMBOLE]24|[BTN_X]%d|[BTN_Y]%d|[BTN_COULEUR]%d|[BTN_OMBRE]1|[BTN_OMBRE_COULEUR]8421504|[FICHIER_PAGE]depart.dat|[FICHIER_IMAGE_FOND]|[LARGEUR]1024|[HAUTEUR]768|[COULEUR_FOND]0|[INFO_BULLE]Lien %d|\r\n", code, x, y, (i * 7919) % 16777216, i
      }
    }'
  } > "$dir/p/scenario/depart.dat"
}
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
base=""
prev_n="" prev_m=""
printf '%8s %10s %14s %16s %12s\n' links median_ms us_per_link us_per_added peak_MB
for n in "${counts[@]}"; do
  dir="$work/n$n"
  make_folder "$dir" "$n"
  "$dir/scenova3" >/dev/null 2>&1 || true   # warm the caches
  times=()
  for _ in $(seq "$runs"); do
    s=$(date +%s%N); "$dir/scenova3" >/dev/null 2>&1; e=$(date +%s%N)
    times+=($(( (e - s) / 1000 )))
  done
  m=$(median "${times[@]}")
  [ -z "$base" ] && [ "$n" = 0 ] && base=$m
  per="-" added="-"
  [ -n "$base" ] && [ "$n" != 0 ] && per=$(( (m - base) / n ))
  [ -n "$prev_n" ] && [ "$n" -gt "$prev_n" ] && added=$(( (m - prev_m) / (n - prev_n) ))
  prev_n=$n prev_m=$m
  peak=$(/usr/bin/time -v "$dir/scenova3" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {printf "%.1f", $2 / 1024}')
  printf '%8s %10s %14s %16s %12s\n' "$n" "$((m / 1000))" "$per" "$added" "$peak"
done
