#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and make its asset bundle.
# Idempotent: quiet and quick when everything is present; otherwise apt shows what it installs.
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
  xvfb x11-utils xdotool imagemagick openbox strace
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
# Another apt (an unattended upgrade, a second install) may hold apt's locks. The install waits for
# dpkg's lock up to apt's own timeout; apt-get update does not wait for the package lists' lock, so
# it is tried again until the same time has passed.
lock_timeout=${KQ_APT_LOCK_TIMEOUT:-600}
apt=($SUDO apt-get -q -o DPkg::Lock::Timeout="$lock_timeout")
deadline=$((SECONDS + lock_timeout))
echo "Updating the package lists..."
until update_log=$("${apt[@]}" update 2>&1); do
  if ! grep -q "Could not get lock" <<<"$update_log" || [ "$SECONDS" -ge "$deadline" ]; then
    printf '%s\n' "$update_log" >&2
    echo "install-deps.sh: apt-get update failed" >&2
    exit 1
  fi
  echo "Waiting for another apt to let go of the package lists..."
  sleep 5
done
"${apt[@]}" install -y --no-install-recommends "${missing[@]}"
