#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted as .clang-format says; names each file
# that is not (clang-format -i FILE formats it).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror
