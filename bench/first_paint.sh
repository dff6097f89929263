#!/usr/bin/env bash
# Whole-process measurement: from the player's start to its first page painted, under Xvfb,
# on the presentation found beside it (the demo by default). Prints the median and the peak memory.
#   bench/first_paint.sh [program-folder] [runs]
set -euo pipefail
prog=${1:-"$(dirname "$0")/../build/release/scenova"}
runs=${2:-20}
display=":97"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display SCENOVA_EXIT_AFTER_FIRST_PAINT=1 SCENOVA_CONFIG_DIR=$(mktemp -d)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$prog/scenova3"
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "first page painted: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((runs - 1))]} ms over $runs runs"
/usr/bin/time -v "$prog/scenova3" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print "peak memory: " $2 " KB"}'
