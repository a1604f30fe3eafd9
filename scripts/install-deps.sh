#!/usr/bin/env bash
# Installs the Debian packages that are not installed yet (apt-get, as root or
# through sudo). Safe to run again: it does nothing when everything is present.
# Usage: scripts/install-deps.sh [play|test]
#   play  what building and playing the game needs (scripts/play.sh)
#   test  that, and what the tests need: a virtual X server, GoogleTest, Google
#         Benchmark, clang 14 with its runtime libraries for the fuzz targets
#         (libFuzzer, AddressSanitizer, UBSan: the `fuzz` preset), clang-tidy
#         and clang-format (tools/tidy.sh, tools/format.sh)
set -euo pipefail

play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libgl-dev libegl-dev libgl1-mesa-dri
  libstb-dev libimgui-dev libfreetype-dev libfontconfig-dev fonts-wqy-microhei
  libharfbuzz-dev libunibreak-dev fonts-symbola
  libbullet-dev nlohmann-json3-dev libfmt-dev libssl-dev libglm-dev libcli11-dev
)
test=(
  xvfb xauth libosmesa6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-tidy-14 clang-format-14
)

case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [play|test]" >&2
    exit 2
    ;;
esac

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
