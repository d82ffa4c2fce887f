#!/usr/bin/env bash
# Installs every Debian package the project needs. Quiet and quick when all is there;
# runs apt-get update only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev librecast-dev nlohmann-json3-dev libssl-dev openssl
  libfmt-dev libspdlog-dev libcli11-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev fontconfig libunibreak-dev
  fonts-wqy-microhei fonts-dejavu-core
  xvfb xauth sox xdg-utils desktop-file-utils appstream man-db
  xdotool x11-apps python3-numpy
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
