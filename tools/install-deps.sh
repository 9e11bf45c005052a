#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and make its asset bundle.
# Idempotent: quiet and quick when everything is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libx11-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libpcre2-dev zlib1g-dev libpng-dev libjpeg62-turbo-dev libfreetype-dev
  libogg-dev libvorbis-dev libmodplug-dev libcurl4-openssl-dev ca-certificates liblzma-dev
  libtinyxml2-dev nlohmann-json3-dev libssl-dev libcpp-httplib-dev openssl
  espeak-ng sox libsox-fmt-all vorbis-tools librsvg2-bin fonts-dejavu-core python3
  desktop-file-utils appstream xdg-utils
  chromium-headless-shell libglib2.0-bin
  xvfb x11-utils xdotool imagemagick openbox
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
