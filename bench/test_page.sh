#!/usr/bin/env bash
# Whole-process measurement of "Tester à partir de cette page": from F5 pressed in the editor,
# open on the demo's start page, to the player's first page painted, under a window manager on a
# 1280x800 screen. The player beside the editor is wrapped so that it ends after its first paint
# and writes when; the time includes the key's delivery and the wrapper's own start (a few ms).
# Prints the median, the minimum and the maximum.
#   bench/test_page.sh [runs]        (BUILD_DIR=... picks the build, build/release by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${BUILD_DIR:-$here/../build/release}" && pwd)
runs=${1:-10}
source "$here/../tests/e2e/lib.sh"
start_display 1280x800
start_window_manager
export SCENOVA_CONFIG_DIR="$E2E_TMP/config"

# The program folder with the demo first in the recent list; the player renamed, and a wrapper in
# its place that starts it to end after its first paint.
prog="$E2E_TMP/prog"
mkdir -p "$prog"
(cd "$build/scenova" && tar cf - .) | (cd "$prog" && tar xf -)
rm -rf "$prog/_ressources/defaut"
mkdir -p "$prog/_ressources/defaut"
write_records "$prog/_ressources/defaut/Récent.txt" "[RECENT1]$prog/demo/|[RECENT2]|[RECENT3]|[RECENT4]|"
mv "$prog/scenova3" "$prog/scenova3-mesure"
cat >"$prog/scenova3" <<WRAP
#!/bin/sh
SCENOVA_EXIT_AFTER_FIRST_PAINT=1 "$prog/scenova3-mesure" "\$@" >/dev/null 2>&1
date +%s%N >"$E2E_TMP/painted"
WRAP
chmod +x "$prog/scenova3"

start_editor_on_recent "$prog"
wait_named 'SCENOVA - Editeur de liens V 3\.3 - \[Découverte de Scenova \(depart\.dat\)\]' "the demo's start page"
editor=$E2E_WIN
sleep 1

times=()
for _ in $(seq "$runs"); do
  rm -f "$E2E_TMP/painted"
  xdotool windowactivate --sync "$editor" >/dev/null 2>&1 || true
  sleep 0.5
  start=$(date +%s%N)
  xdotool key F5
  poll test -s "$E2E_TMP/painted" || fail "the player never painted its first page"
  end=$(cat "$E2E_TMP/painted")
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "F5 to the player's first page painted: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((runs - 1))]} ms over $runs runs"
