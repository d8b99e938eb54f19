#!/usr/bin/env bash
# Kills a save after each of its system calls in turn (SIGKILL, through ptrace), on every way the
# game saves (a plain file, a symbolic link, several hard links, a save that must be created, a
# writable file in a read-only folder; at the close and at the checkpoint), with old and new saves
# of many lengths against each other; after each kill it reads the save through every name, which
# must hold the old pet or the new one. The test command runs the short form
# (reliability.CrashPoints). Prints each fault; exits 1 when there is one.
# Usage: scripts/crash-points.sh [--short]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-crash -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVRKOTIN_GUI=OFF >/dev/null
cmake --build build-crash -j"$(nproc)" --target zvrkotin-crash-points
exec build-crash/tests/reliability/zvrkotin-crash-points "$@"
