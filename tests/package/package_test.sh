#!/usr/bin/env bash
# The Debian package as a school's machine meets it (as root, as CI runs): built, checked by
# lintian, desktop-file-validate and appstreamcli, installed with apt-get, then used by a new
# user (a fresh HOME) through the menu entries' commands: the player makes ~/Scenova/ with the
# demo and shows its first page, the editor opens the demo and saves a page there, the player
# plays a presentation folder given to it at once. Removed with apt-get, it leaves none of its
# files behind and the user's ~/Scenova/ as it was. The package is removed even when a step fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "package test: skipped (not root: installing and removing the package needs root)"
  exit 0
fi
# The end-to-end helpers: a private display, a window manager, screenshots, records.
source "$repo/tests/e2e/lib.sh"

INSTALLED=""
remove_package() {
  if [ -n "$INSTALLED" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq scenova >/dev/null 2>&1 || true
    INSTALLED=""
  fi
}
trap 'remove_package; cleanup' EXIT

step() { echo "== package: $* =="; }

step "build"
deb=$(bash "$repo/scripts/package.sh" | tail -n1)
[ -f "$deb" ] || fail "scripts/package.sh made no package"

step "checks"
lintian --fail-on error "$deb" || fail "lintian reports errors"
contents="$E2E_TMP/contents"
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

step "install"
dpkg -s scenova >/dev/null 2>&1 && fail "scenova is installed already: the test would remove it"
INSTALLED=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null || fail "apt-get install"
[ "$(command -v scenova3)" = /usr/bin/scenova3 ] || fail "scenova3 is not on the PATH"
[ "$(command -v atelivo3)" = /usr/bin/atelivo3 ] || fail "atelivo3 is not on the PATH"
scenova3 --version | grep -q "^scenova3 (Scenova) " || fail "scenova3 --version"

export HOME="$E2E_TMP/home"
mkdir -p "$HOME"
unset SCENOVA_DOSSIER SCENOVA_CONFIG_DIR
export SCENOVA_MCI_SILENT=1
start_display 1024x768
start_window_manager

# The command of a menu entry, with its file (%f) given or left out.
menu_command() {
  local exec
  exec=$(sed -n 's/^Exec=//p' "/usr/share/applications/org.example.scenova.$1.desktop")
  [ -n "$exec" ] || fail "the menu entry of $1 has no command"
  if [ $# -gt 1 ]; then echo "${exec/\%f/$2}"; else echo "${exec/ \%f/}"; fi
}

# A new user starts the player from the menu.
step "player, first start"
player_command=$(menu_command scenova3)
[ "$player_command" = scenova3 ] || fail "the player's menu entry runs $player_command"
(cd / && $player_command >"$E2E_TMP/player.log" 2>&1) &
APP_PID=$!
wait_window >/dev/null
[ -f "$HOME/Scenova/demo/descr.txt" ] || fail "~/Scenova/ was not made with the demo"
[ -d "$HOME/Scenova/_ressources/defaut" ] || fail "~/Scenova/_ressources/defaut/ was not made"
# The demo's first page shows: a picture of many colours, not an empty or black screen.
shows_page() {
  convert "$(screenshot)" -format '%[fx:mean > 0.1 && standard_deviation > 0.1 ? 1 : 0]' info: | grep -q 1
}
poll --unless player_gone shows_page || { cat "$E2E_TMP/player.log" >&2; fail "the demo's first page did not show"; }
xdotool key Escape
wait_exit "Echap with one presentation"

# The editor from its menu entry opens the demo; Ctrl+S saves its start page there.
step "editor"
touch -d '-1 minute' "$E2E_TMP/before"
touch -r "$E2E_TMP/before" "$HOME/Scenova/demo/scenario/depart.dat"
editor_command=$(menu_command atelivo3 "$HOME/Scenova/demo")
[ "$editor_command" = "atelivo3 $HOME/Scenova/demo" ] || fail "the editor's menu entry runs $editor_command"
$editor_command >"$E2E_TMP/editor.log" 2>&1 &
APP_PID=$!
editor_on_demo() { xdotool search --onlyvisible --name ' - \[.*\(depart\.dat\)\]$' >/dev/null 2>&1; }
poll --unless player_gone editor_on_demo || { cat "$E2E_TMP/editor.log" >&2; fail "the editor did not open the demo's start page"; }
sleep 0.5
xdotool key ctrl+s
saved() { [ "$HOME/Scenova/demo/scenario/depart.dat" -nt "$E2E_TMP/before" ]; }
poll saved || fail "the page was not saved in ~/Scenova/demo/"
[ -f "$HOME/Scenova/_ressources/defaut/defaut.txt" ] || fail "the editor's settings are not in ~/Scenova/"
xdotool key alt+f q
wait_exit "Fichier > Quitter"

# A presentation given on the command line plays at once, though ~/Scenova/ holds another.
step "scenova3 DOSSIER"
fixture="$E2E_TMP/ailleurs/rouge"
write_records "$fixture/descr.txt" "$(project_record "Rouge" rouge)"
write_records "$fixture/scenario/depart.dat" "$(page_record depart.dat 255)"
# The file manager's "open with" runs the player's menu entry on the folder.
$(menu_command scenova3 "$fixture") >"$E2E_TMP/player.log" 2>&1 &
APP_PID=$!
wait_window >/dev/null
wait_page_corner 'rgb(255,0,0)' >/dev/null
xdotool key Escape
wait_exit "Echap on a presentation given"
scenova3 "$E2E_TMP/ailleurs" 2>"$E2E_TMP/err.log" && fail "a folder that is no presentation was accepted"
grep -q "n’est pas une présentation" "$E2E_TMP/err.log" || fail "no French message for a folder that is no presentation"

# The installed editor exports the demo for the web with the shared web player.
step "atelivo3 --exporter-web"
atelivo3 --exporter-web "$HOME/Scenova/demo" "$E2E_TMP/demo_web" >"$E2E_TMP/export.log" 2>&1 ||
  { cat "$E2E_TMP/export.log" >&2; fail "the installed editor could not export the demo"; }
for f in index.html scenova.js presentation.js; do
  [ -f "$E2E_TMP/demo_web/$f" ] || fail "the export has no $f"
done

step "remove"
before=$(cd "$HOME/Scenova" && find . -type f -exec md5sum {} + | sort)
mapfile -t files < <(dpkg -L scenova | while read -r f; do [ -d "$f" ] || echo "$f"; done)
remove_package
for f in "${files[@]}" /usr/share/scenova /usr/lib/scenova; do
  if [ -e "$f" ] || [ -L "$f" ]; then fail "$f is left after apt-get remove"; fi
done
after=$(cd "$HOME/Scenova" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "~/Scenova/ changed when the package was removed"
echo "== package: all steps passed =="
