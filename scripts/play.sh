#!/usr/bin/env bash
# Installs what playing needs, builds the game and starts it. Extra arguments go
# to the game (see `build/velmora --help`). The `play` preset leaves out the
# tests and benchmarks, so none of their packages is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play -j "$(nproc)"
exec build/velmora "$@"
