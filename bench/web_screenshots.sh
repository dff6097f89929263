#!/usr/bin/env bash
# Every page of the demo presentation as the browser player shows it (headless Chromium, the
# window at the page's size) and as scenova3 shows it (under Xvfb, the page cut out of the
# screen), compared with ImageMagick: the share of pixels that differ beyond 15 % per page.
#
#   bench/web_screenshots.sh [PROGRAM_FOLDER] [OUT_DIR]
#
# PROGRAM_FOLDER is a built program folder (default build/release/scenova: scenova3, atelivo3,
# _ressources, demo); the demo is exported with atelivo3 --exporter-web into OUT_DIR/export.
# Pixels that move by themselves (a video playing) are found by shooting each page twice on both
# sides and are left out. Measurements, never pass/fail.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(cd "${1:-$here/../build/release/scenova}" && pwd)
out=${2:-$(mktemp -d /tmp/scenova-web-shots.XXXXXX)}
mkdir -p "$out"
out=$(cd "$out" && pwd)

rm -rf "$out/export" "$out/pages.txt"
QT_QPA_PLATFORM=offscreen "$program/atelivo3" --exporter-web "$program/demo" "$out/export" >"$out/export.log" 2>&1 ||
  { cat "$out/export.log" >&2; echo "web_screenshots: the demo could not be exported" >&2; exit 1; }

# The browser side: each page opened by its address, shot twice.
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$here/../tests/web" /usr/bin/python3 - "$out" <<'EOF'
import sys
import time
from pathlib import Path
import web_harness as h

out = Path(sys.argv[1])
url = (out / "export" / "index.html").as_uri()
driver = h.chromium(1280, 900)
try:
    driver.get(url)
    pages = driver.execute_script("return window.SCENOVA_PRESENTATION.pages")
    for key, records in pages.items():
        page = next((r for r in records if r.startswith("[TYPE]page|")), "")
        field = lambda k: int(float(((page.split(k, 1) + ["0"])[1].split("|")[0]).strip() or 0))
        width, height = field("[LARGEUR]"), field("[HAUTEUR]")
        driver.set_window_size(width, height)
        driver.get("about:blank")
        driver.get(url + "#" + key)
        if driver.execute_script("return !document.getElementById('accueil').hidden"):
            driver.find_element("id", "btn_commencer").click()
        h.wait_for(lambda: driver.execute_script("return window.scenova.pageCourante()") == key, message=key)
        driver.execute_async_script("document.fonts.ready.then(() => arguments[0]())")
        # The navigation buttons lie at the window's corner, outside the page in the desktop player.
        driver.execute_script("document.getElementById('support_navigation').hidden = true;"
                              "document.activeElement.blur();")
        driver.execute_script("document.querySelectorAll('img').forEach(i => i.decode && i.decode())")
        inner = driver.execute_script("return [innerWidth, innerHeight]")
        if inner != [width, height]:
            driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])
        time.sleep(1.0)
        name = key.rsplit(".", 1)[0]
        driver.save_screenshot(str(out / ("browser_%s.png" % name)))
        time.sleep(0.8)
        driver.save_screenshot(str(out / ("browser_%s.again.png" % name)))
        print("%s %d %d" % (name, width, height), file=open(out / "pages.txt", "a"))
finally:
    driver.quit()
EOF

# The player side: each page shown as the start page of a copy of the program folder.
SCENOVA_PROGRAM_DIR=$program
source "$here/../tests/e2e/lib.sh"
start_display 1280x800
start_window_manager

shoot_player() { # name width height
  local previous="" now
  for _ in $(seq 60); do
    now=$(screenshot)
    if [ -n "$previous" ] && [ "$(compare -metric AE "$previous" "$now" null: 2>&1 || true)" = 0 ]; then break; fi
    previous=$now
    sleep 0.5
  done
  local left=$(((1280 - $2) / 2)) top=$(((800 - $3) / 2))
  convert "$(screenshot)" -crop "$2x$3+$left+$top" +repage "$out/player_$1.png"
  sleep 0.8
  convert "$(screenshot)" -crop "$2x$3+$left+$top" +repage "$out/player_$1.again.png"
}

while read -r name width height; do
  prog="$E2E_TMP/prog-$name"
  mkdir -p "$prog"
  (cd "$program" && tar cf - --exclude=./demo/video .) | (cd "$prog" && tar xf -)
  cp -r "$program/demo/video" "$prog/demo/" 2>/dev/null || true
  cp "$program/demo/scenario/$name.dat" "$prog/demo/scenario/depart.dat"
  xdotool mousemove 1279 799
  start_player "$prog"
  wait_window >/dev/null
  sleep 1
  shoot_player "$name" "$width" "$height"
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
done <"$out/pages.txt"

# The comparison: pixels that moved on either side are painted white on both.
echo "page: differing pixels (fuzz 15 %) / pixels of the page"
while read -r name width height; do
  tmp=$(mktemp -d)
  for side in browser player; do
    compare "$out/${side}_$name.png" "$out/${side}_$name.again.png" -compose src \
      -highlight-color white -lowlight-color black "$tmp/$side.moving.png" 2>/dev/null || true
  done
  convert "$tmp/browser.moving.png" "$tmp/player.moving.png" -compose lighten -composite "$tmp/moving.png"
  for side in browser player; do
    convert "$out/${side}_$name.png" "$tmp/moving.png" -compose lighten -composite "$tmp/$side.png"
  done
  diff=$(compare -metric AE -fuzz 15% "$tmp/browser.png" "$tmp/player.png" "$out/diff_$name.png" 2>&1 || true)
  rm -rf "$tmp"
  awk -v n="$name" -v d="$diff" -v w="$width" -v h="$height" \
    'BEGIN { printf "%s: %s / %d = %.2f %%\n", n, d, w * h, 100 * d / (w * h) }'
done <"$out/pages.txt"
echo "shots and differences in $out" >&2
