#!/usr/bin/env bash
# Installs every Debian package the project needs that is not installed yet
# (apt-get, as root or through sudo). Safe to run again: it does nothing when
# everything is present. clang 14 and its runtime libraries build the fuzz
# targets (libFuzzer, AddressSanitizer, UBSan: the `fuzz` preset).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config xvfb xauth
  libsdl2-dev libsdl2-mixer-dev libgl-dev libegl-dev libosmesa6-dev libgl1-mesa-dri
  libstb-dev libimgui-dev libfreetype-dev libfontconfig-dev fonts-wqy-microhei
  libbullet-dev nlohmann-json3-dev libfmt-dev libssl-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: these packages are missing and this user cannot install them: ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
