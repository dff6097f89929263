#!/usr/bin/env bash
# Whole-process measurement of the editor's start: from launch to the main window painted, side by
# side with a bare Qt window on the same display, runs interleaved so both see the same machine.
# Prints both medians, their ratio, and the editor's peak memory.
#   bench/editor_start.sh [build-folder] [runs]
set -euo pipefail
build=${1:-"$(dirname "$0")/../build/release"}
runs=${2:-20}
display=":96"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display SCENOVA_EXIT_AFTER_FIRST_PAINT=1 SCENOVA_CONFIG_DIR="$work/config"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# An empty program folder holding the editor and the shipped resources.
prog="$work/prog"
mkdir -p "$prog"
(cd "$build/scenova" && tar cf - --exclude=./demo .) | (cd "$prog" && tar xf -)
bare="$build/bench/editor_bare_window"

ms() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

"$prog/atelivo3" >/dev/null 2>&1; "$bare" >/dev/null 2>&1  # warm the caches
editor=(); reference=()
for _ in $(seq "$runs"); do
  editor+=("$(ms "$prog/atelivo3")")
  reference+=("$(ms "$bare")")
done
e=$(median "${editor[@]}"); r=$(median "${reference[@]}")
echo "editor to first paint: median $e ms; bare Qt window: median $r ms; ratio $(awk -v e="$e" -v r="$r" 'BEGIN {printf "%.2f", e / r}') over $runs runs each"
/usr/bin/time -v "$prog/atelivo3" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print "editor peak memory: " $2 " KB"}'
/usr/bin/time -v "$bare" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print "bare window peak memory: " $2 " KB"}'
