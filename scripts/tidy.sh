#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game's own sources, on the compile
# commands of the dev build (which it configures and builds first, for the generated headers).
# A finding fails the run; ./test.sh runs it after the dev build (about ten minutes on two cores).
# Usage: scripts/tidy.sh [FILE...]   (by default every source of the game and its tools)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tidy
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)" >/dev/null
if [ $# -eq 0 ]; then
  mapfile -t files < <(git ls-files '*.cpp' |
    grep -E '^(runtime|persist|pet|windows|basket|game|app|tools/script)/')
else
  files=("$@")
fi
run-clang-tidy -quiet -p build/dev -j"$(nproc)" "${files[@]}"
