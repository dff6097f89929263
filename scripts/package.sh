#!/usr/bin/env bash
# Builds the Debian package scenova_<version>_<arch>.deb, in the repository's folder, from the
# release build: the programs and their modules in /usr/lib/scenova/, the shipped files in
# /usr/share/scenova/, both commands on the PATH, menu entries, icons, AppStream metadata,
# manual pages and the copyright file. Dependencies come from dpkg-shlibdeps, plus the packages
# the programs need at run time that no library names (media plugins, sound font, fonts).
set -euo pipefail
cd "$(dirname "$0")/.."
root_dir=$PWD

[ -f build/release/build.ninja ] || cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release --target scenova3 atelivo3 resources icons web_player
# shellcheck disable=SC1091
source build/release/packaging/package.env
arch=$(dpkg --print-architecture)
deb="$root_dir/scenova_${version}_${arch}.deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install build/release --prefix "$work/install" --strip >/dev/null
stage=$work/root
lib=$stage/usr/lib/scenova
share=$stage/usr/share
mkdir -p "$lib" "$stage/usr/bin" "$share/scenova" "$share/applications" "$share/metainfo" \
  "$share/man/man1" "$share/doc/scenova" "$share/lintian/overrides"

# The programs and the platform modules they load from their own folder.
for program in scenova3 atelivo3; do
  install -m 755 "$work/install/$program" "$lib/$program"
  ln -s "../lib/scenova/$program" "$stage/usr/bin/$program"
done
install -m 644 "$work/install"/libscenova_*.so "$lib/"
strip --remove-section=.comment --remove-section=.note "$lib/scenova3" "$lib/atelivo3" "$lib"/libscenova_*.so
# What the programs read and never write: an installed program finds it beside its folder
# (../../share/scenova/), and copies the demo and the editor's defaults into ~/Scenova/.
cp -r "$work/install/_ressources" "$work/install/demo" "$share/scenova/"
install -m 644 "$work/install/fond.jpg" "$share/scenova/"

release_epoch=$(git log -1 --format=%ct 2>/dev/null || date +%s)
fill() {
  sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$2/g" "$1"
}
for id in org.example.scenova.scenova3 org.example.scenova.atelivo3; do
  install -m 644 "packaging/$id.desktop" "$share/applications/"
  fill "packaging/$id.metainfo.xml.in" "$(date -u -d "@$release_epoch" +%F)" >"$share/metainfo/$id.metainfo.xml"
done
cp -r "$icons_dir" "$share/icons"
for page in scenova3 atelivo3; do
  fill "packaging/man/$page.1" "" | gzip -9n >"$share/man/man1/$page.1.gz"
done
install -m 644 packaging/copyright "$share/doc/scenova/copyright"
fill packaging/changelog.in "$(date -u -R -d "@$release_epoch")" | gzip -9n >"$share/doc/scenova/changelog.gz"
install -m 644 packaging/lintian-overrides "$share/lintian/overrides/scenova"

find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f ! -path "$lib/scenova3" ! -path "$lib/atelivo3" -exec chmod 644 {} +

# Dependencies: the libraries the programs and modules link, then what they need at run time.
mkdir -p "$work/shlibs/debian"
printf 'Source: scenova\n\nPackage: scenova\nArchitecture: any\n' >"$work/shlibs/debian/control"
shlibs=$(cd "$work/shlibs" && dpkg-shlibdeps -O "$lib/scenova3" "$lib/atelivo3" "$lib"/libscenova_*.so 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
runtime="gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly,
 gstreamer1.0-libav, gstreamer1.0-x, gstreamer1.0-pulseaudio | gstreamer1.0-alsa, fluidsynth, fluid-soundfont-gm,
 fonts-liberation, fonts-symbola, qt6-translations-l10n"
depends=$(echo "$shlibs, $runtime" | tr -s ' \n' ' ')

mkdir -p "$stage/DEBIAN"
size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" -e "s/@DEPENDS@/$depends/" \
  packaging/control.in >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
