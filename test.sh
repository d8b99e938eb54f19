#!/usr/bin/env bash
# Checks the formatting, then builds and runs every test: once in a normal build (build/dev), where
# clang-tidy also reads the game's sources, and once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (build/asan).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
jobs="$(nproc)"

scripts/check-format.sh

cmake --preset dev >/dev/null
cmake --build --preset dev -j"$jobs"
scripts/tidy.sh
ctest --preset dev -j"$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
