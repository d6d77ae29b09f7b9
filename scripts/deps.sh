#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libjpeg-dev libfontconfig-dev libcurl4-openssl-dev
  libfreetype-dev libpng-dev
  qt6-base-dev
  libgl1-mesa-dri libegl1 libegl-mesa0 libgles2
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra fontforge python3-fontforge
  xdg-utils
  xvfb xdotool x11-utils libx11-dev
  espeak-ng lame libmpg123-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
