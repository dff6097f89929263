#!/usr/bin/env bash
# Whole-process measurement of the editor's start: from launch to the main window painted, side by
# side with a bare Qt main window that has the same menu bar (bench/editor_bare_window.cpp). Both
# open maximised under a window manager on a 1280x1024 screen, as on a school's computer; a check
# run first makes sure that they do, at the same size. Runs are interleaved so that both see the
# same machine. Prints both medians of the time and of the peak memory, and their ratios.
#   bench/editor_start.sh [runs]        (BUILD_DIR=... picks the build, build/release by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${BUILD_DIR:-$here/../build/release}" && pwd)
runs=${1:-20}
source "$here/../tests/e2e/lib.sh"
start_display 1280x1024
start_window_manager
export SCENOVA_CONFIG_DIR="$E2E_TMP/config"

# An empty program folder holding the editor and the shipped resources.
prog="$E2E_TMP/prog"
mkdir -p "$prog"
(cd "$build/scenova" && tar cf - --exclude=./demo .) | (cd "$prog" && tar xf -)
editor=("$prog/atelivo3")
bare=("$build/bench/editor_bare_window")

# The check run: a program left open until its window has settled; prints "WxH" of its window
# and fails unless the window manager holds it maximised. The bare window also says the size it
# was first painted at, which must be that one.
window_of() { E2E_FOUND=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 || true); [ -n "$E2E_FOUND" ]; }
maximised_size() {
  local name=$1 log="$E2E_TMP/check.log" size state; shift
  "$@" >"$log" 2>&1 &
  APP_PID=$!
  poll --unless "gone $APP_PID" window_of "$APP_PID" || fail "$name: no window"
  E2E_LAST_GEOMETRY=""
  poll geometry_settled "$E2E_FOUND" || true
  size=$(xdotool getwindowgeometry "$E2E_FOUND" | awk '/Geometry/ {print $2}')
  state=$(xprop -id "$E2E_FOUND" _NET_WM_STATE)
  case $state in *MAXIMIZED_VERT*MAXIMIZED_HORZ* | *MAXIMIZED_HORZ*MAXIMIZED_VERT*) ;;
    *) fail "$name: the window ($size) is not maximised: $state" ;; esac
  if grep -q "^painted at" "$log"; then
    grep -qx "painted at $size" "$log" || fail "$name: $(grep '^painted at' "$log"), but its window is $size"
  fi
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
  echo "$size"
}
se=$(maximised_size editor "${editor[@]}")
sb=$(maximised_size "bare window" "${bare[@]}" --stay-open)
[ "$se" = "$sb" ] || fail "the editor's window is $se, the bare window's $sb"
echo "both windows maximised at $se (screen 1280x1024, openbox)"

# One measured start: prints "milliseconds peak-KB".
export SCENOVA_EXIT_AFTER_FIRST_PAINT=1
start() {
  local s e
  s=$(date +%s%N)
  /usr/bin/time -f %M -o "$E2E_TMP/peak" "$@" >/dev/null 2>&1
  e=$(date +%s%N)
  echo "$(( (e - s) / 1000000 )) $(cat "$E2E_TMP/peak")"
}
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

start "${editor[@]}" >/dev/null; start "${bare[@]}" >/dev/null  # warm the caches
et=() em=() bt=() bm=()
for _ in $(seq "$runs"); do
  read -r t m < <(start "${editor[@]}"); et+=("$t"); em+=("$m")
  read -r t m < <(start "${bare[@]}"); bt+=("$t"); bm+=("$m")
done
met=$(median "${et[@]}"); mem=$(median "${em[@]}"); mbt=$(median "${bt[@]}"); mbm=$(median "${bm[@]}")
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "editor     : to first paint median $met ms, peak memory $(mb "$mem") MB"
echo "bare window: to first paint median $mbt ms, peak memory $(mb "$mbm") MB"
echo "ratio      : time $(ratio "$met" "$mbt"), memory $(ratio "$mem" "$mbm") over $runs runs each"
