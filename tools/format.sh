#!/usr/bin/env bash
# Formats the C++ sources with clang-format (the style is .clang-format at the root).
# Usage: tools/format.sh [--check] [FILE...]
#   (no option)  rewrites the files that differ from the style
#   --check      changes nothing: prints a diff of what formatting would change and exits 1
#                if anything would (0 when the files already follow the style)
# Without FILEs: every .cpp and .h that git tracks.
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "format: clang-format is not installed (Debian: clang-format-14)" >&2
  exit 2
fi

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi

if [ $check -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P 4 "$format" -i --style=file
  exit 0
fi

differs=0
for file in "${files[@]}"; do
  if ! "$format" --style=file "$file" | diff -u --label "a/$file" --label "b/$file" "$file" -; then
    differs=1
  fi
done
exit $differs
