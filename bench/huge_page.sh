#!/usr/bin/env bash
# Whole-process measurement of a page of 100,000 records: the player starts on a presentation
# whose start page holds 50,000 shadowed titles and 50,000 text zones in turn, under Xvfb.
# Prints the median time from start to the page painted, and the peak memory.
#   bench/huge_page.sh [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build/release}
runs=${1:-10}
work=$(mktemp -d)
display=${HUGE_PAGE_DISPLAY:-:87}
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# A program folder holding the player, its resources and the one measured presentation: the
# start-up presentation, whose title and text records are repeated with other texts and places.
cp "$build/scenova/scenova3" "$work/"
cp -r "$build/scenova/_ressources" "$work/"
QT_QPA_PLATFORM=offscreen "$build/bench/startup_fixture" "$work"
depart=$(find "$work" -path '*/scenario/depart.dat' | head -n 1)
awk 'BEGIN { FS = OFS = "|"; RS = ORS = "\r\n" }
     /^\[TYPE\]page\|/ { page = $0 }
     /^\[TYPE\]titre\|/ { titre = $0 }
     /^\[TYPE\]texte\|/ { texte = $0 }
     END {
       print page
       for (i = 0; i < 100000; ++i) {
         line = i % 2 == 0 ? titre : texte
         if (i % 2 == 0) sub(/\[LIGNE_TITRE\][^|]*/, "[LIGNE_TITRE]" i, line)
         else sub(/\[X\][^|]*/, "[X]" (i % 500), line)
         print line
       }
     }' "$depart" >"$work/depart.tmp"
mv "$work/depart.tmp" "$depart"
export DISPLAY=$display SCENOVA_EXIT_AFTER_FIRST_PAINT=1 SCENOVA_CONFIG_DIR=$work/config
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
millis() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
"$work/scenova3" >/dev/null 2>&1  # warm the caches
times=()
for _ in $(seq "$runs"); do times+=("$(millis "$work/scenova3")"); done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "page of 100,000 records painted: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((runs - 1))]} ms over $runs runs"
/usr/bin/time -v "$work/scenova3" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {printf "peak memory: %.1f MB\n", $2 / 1024}'
