#!/usr/bin/env bash
# The player's start to its first page painted, side by side with a minimal Qt program that
# decodes and shows the same page with ordinary widgets (bench/minimal_page.cpp), alternating
# runs under one Xvfb. Prints both medians, their ratio and both peak memories.
#   bench/startup_compare.sh [runs]        (BENCH_DISPLAY=:NN picks the X display, :72 by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build/release}
runs=${1:-20}
work=$(mktemp -d)
display=${BENCH_DISPLAY:-:72}
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# A program folder holding the player, its resources and the one measured presentation.
cp "$build/scenova/scenova3" "$work/"
cp -r "$build/scenova/_ressources" "$work/"
QT_QPA_PLATFORM=offscreen "$build/bench/startup_fixture" "$work"
export DISPLAY=$display SCENOVA_EXIT_AFTER_FIRST_PAINT=1 SCENOVA_CONFIG_DIR=$work/config
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
millis() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
player=() minimal=()
"$work/scenova3" >/dev/null 2>&1; "$build/bench/minimal_page" "$work" >/dev/null 2>&1  # warm the caches
for _ in $(seq "$runs"); do
  player+=("$(millis "$work/scenova3")")
  minimal+=("$(millis "$build/bench/minimal_page" "$work")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mp=$(median "${player[@]}"); mm=$(median "${minimal[@]}")
peak() { /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {printf "%.1f", $2 / 1024}'; }
echo "player : first page painted, median ${mp} ms over $runs runs; peak memory $(peak "$work/scenova3") MB"
echo "minimal: first page painted, median ${mm} ms over $runs runs; peak memory $(peak "$build/bench/minimal_page" "$work") MB"
awk -v p="$mp" -v m="$mm" 'BEGIN {printf "ratio  : %.2f\n", p / m}'
