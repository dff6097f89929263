#!/usr/bin/env bash
# Installs, from Debian's packages, everything needed to build, run and test both programs.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6core5compat6-dev qt6-svg-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libglib2.0-dev
  gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-x
  gstreamer1.0-alsa gstreamer1.0-pulseaudio fluid-soundfont-gm
  fonts-liberation fonts-symbola libwmf-dev libwmf-bin
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils sox time openbox ccache
  libxcb1-dev clang libclang-rt-14-dev llvm-14
  fluidsynth python3-fonttools python3-brotli chromium chromium-driver python3-selenium
  lintian desktop-file-utils appstream dpkg-dev fakeroot
  libxml2-utils shellcheck eslint
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
