#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# Usage: scripts/run-tests.sh [default|asan|fuzz]
#   default  the suite, then the fuzz targets' short runs (when clang 14 is installed)
#   asan     the suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
#   fuzz     only the fuzz targets (build-fuzz/): seeds and kept findings replayed, a few seconds of fuzzing each
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
scripts/install-deps.sh test

# Render tests need a display: run the suite under a virtual X server.
runner=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi

suite() {
  # The configure step's own lines (warnings as errors, precompiled headers) go to the log.
  cmake --preset "$1" | grep -E "^-- Velmora" || true
  cmake --build --preset "$1" -j "$jobs"
  "${runner[@]}" ctest --preset "$1" -j "$jobs"
}

format_check() {
  # The sources follow .clang-format; the diff shows what to run tools/format.sh on.
  if tools/format.sh --check > /tmp/velmora-format.diff; then
    echo "run-tests: format check passed (clang-format, .clang-format)"
  else
    head -80 /tmp/velmora-format.diff
    echo "run-tests: format check failed: run tools/format.sh and commit the result" >&2
    exit 1
  fi
}

case "${1:-default}" in
  default)
    format_check
    suite default
    if command -v clang++-14 >/dev/null 2>&1; then
      suite fuzz
    else
      echo "run-tests: clang++-14 is not installed, so the fuzz targets did not run"
    fi
    ;;
  asan | fuzz) suite "$1" ;;
  *)
    echo "usage: scripts/run-tests.sh [default|asan|fuzz]" >&2
    exit 2
    ;;
esac
