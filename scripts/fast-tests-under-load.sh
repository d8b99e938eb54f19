#!/usr/bin/env bash
# The fast tests (every test but the desktop ones and the smoke run on a virtual X server) run
# RUNS times (default 20) in the build folder BUILD (default build), JOBS at once (default two
# per core), beside a busy loop on every core, as on a loaded machine where a test that waits on
# time instead of on what it checks fails now and then. Prints one line per run and the failed
# tests of each; exits 1 if any failed.
# Usage: scripts/fast-tests-under-load.sh [RUNS] [BUILD] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
build="${2:-build}"
jobs="${3:-$(($(nproc) * 2))}"
logs="$build/under-load"
mkdir -p "$logs"

busy=()
stop_busy() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${busy[@]}" 2>/dev/null || true
}
trap stop_busy EXIT
trap 'exit 1' INT TERM
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  busy+=("$!")
done

failed_runs=0
for run in $(seq "$runs"); do
  log="$logs/run-$run.log"
  if ctest --test-dir "$build" -j"$jobs" -E '^(desktop\.|smoke$)' --output-on-failure \
    > "$log" 2>&1; then
    echo "run $run: $(grep -E '^[0-9]+% tests passed' "$log")"
  else
    failed_runs=$((failed_runs + 1))
    echo "run $run: FAILED: $(grep -E '^[0-9]+% tests passed' "$log")"
    sed -n '/The following tests FAILED/,$p' "$log"
  fi
done
echo "$failed_runs of $runs runs had a failed test"
[ "$failed_runs" -eq 0 ]
