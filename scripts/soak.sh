#!/usr/bin/env bash
# Long random play under AddressSanitizer and UndefinedBehaviorSanitizer: DAYS simulated days
# (default 30) with seed SEED (default 1), in a fresh directory starting from an empty save file.
# Prints a line per day and every fault found; exits 1 at the first fault.
# Usage: scripts/soak.sh [DAYS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
days="${1:-30}"
seed="${2:-1}"

cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVRKOTIN_SANITIZE=ON \
  -DZVRKOTIN_GUI=OFF >/dev/null
cmake --build build-soak -j"$(nproc)" --target zvrkotin-soak
soak="$PWD/build-soak/tests/reliability/zvrkotin-soak"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
: >Zvrkotin
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 "$soak" "$days" "$seed"
