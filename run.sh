#!/usr/bin/env bash
# Builds the game and starts it. The pet lives in the save file "Zvrkotin" of the game's data
# directory (~/.local/share/zvrkotin), created empty on the first run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zvrkotin
exec packaging/zvrkotin-launcher build/zvrkotin
