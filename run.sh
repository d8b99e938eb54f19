#!/usr/bin/env bash
# Builds the game and starts it. The pet lives in the save file "Zvrkotin" of the game's data
# directory (~/.local/share/zvrkotin), created empty on the first run. It builds in build/release,
# without the developers' warnings-as-errors, so a newer compiler's new warning never stops it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/zvrkotin-launcher
