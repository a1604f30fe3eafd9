#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# Usage: scripts/run-tests.sh [asan]   (asan: the AddressSanitizer/UBSan build)
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-default}"
jobs="$(nproc)"

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"

# Render tests need a display: run the suite under a virtual X server.
runner=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
"${runner[@]}" ctest --preset "$preset" -j "$jobs"
