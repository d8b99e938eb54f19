#!/usr/bin/env bash
# Fuzzes the save reader for SECONDS (default 60): every input must load or be refused with the
# reader's clear report. Builds with clang in build-fuzz; inputs it finds go to build-fuzz/corpus,
# crashes to build-fuzz/artifacts (add each as a case in fuzz/corpus, which the tests replay).
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh fuzz
seconds="${1:-60}"

CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/artifacts

# One input may take 10 s and 2 GiB at most: a slower or larger one is reported as a fault.
build-fuzz/savefile_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=16384 -dict=fuzz/savefile.dict -artifact_prefix=build-fuzz/artifacts/ \
  -print_final_stats=1 -print_pcs=0 build-fuzz/corpus fuzz/corpus 2>build-fuzz/fuzz.log || {
  status=$?
  grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE)' build-fuzz/fuzz.log | tail -40
  exit "$status"
}
grep -E '^#[0-9]+[[:space:]]+(DONE|pulse)' build-fuzz/fuzz.log | tail -1
grep -E '^stat::' build-fuzz/fuzz.log
