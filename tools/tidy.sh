#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy, whose findings are errors.
# Usage: tools/tidy.sh [-p BUILD_DIR] [-j JOBS] [--all | FILE...]
#   (no file)  a sample of files from every layer (the `tidy.sample` CTest entry)
#   --all      every .cpp of engine/, game/, app/ and platform/ (about an hour of one core)
# BUILD_DIR (default build) must hold compile_commands.json: configure first.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
jobs=2
while [ $# -gt 0 ]; do
  case "$1" in
    -p) build="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    *) break ;;
  esac
done

tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is not installed (Debian: clang-tidy-14)" >&2
  exit 2
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: $build/compile_commands.json is missing: configure the build first" >&2
  exit 2
fi

# gcc's precompiled header is no use to clang: the same commands without it.
mkdir -p "$build/tidy"
sed -E 's# -include [^ ]*cmake_pch\.hxx##g; s# -Winvalid-pch##g; s# -Xclang -include-pch -Xclang [^ ]*##g' \
  "$build/compile_commands.json" > "$build/tidy/compile_commands.json"

if [ "${1:-}" = "--all" ]; then
  mapfile -t files < <(git ls-files 'engine/*.cpp' 'game/*.cpp' 'app/*.cpp' 'platform/*.cpp')
elif [ $# -gt 0 ]; then
  files=("$@")
else
  # One file or two of each layer, with the headers they pull in.
  files=(engine/core/World.cpp engine/rx/ObjectStreams.cpp engine/ui/TextLayout.cpp engine/assets/Prefab.cpp
         platform/desktop/DesktopPublisherSdk.cpp game/flow/GameManager.cpp game/minigames/pin/PinScene.cpp
         app/automation/ScriptParser.cpp)
fi

printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" "$tidy" -p "$build/tidy" --quiet --extra-arg=-Wno-unknown-warning-option
echo "tidy: ${#files[@]} files pass"
