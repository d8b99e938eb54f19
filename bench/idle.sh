#!/usr/bin/env bash
# Idle cost of a windowed program: starts it in a scratch directory holding a save file (empty,
# or a copy of $SAVE), lets it settle, then samples its CPU time and resident memory from /proc
# over SECONDS. Prints "CPU_PERCENT_OF_ONE_CORE RSS_MIB". Needs DISPLAY.
# Usage: [SAVE=FILE] idle.sh SECONDS PROGRAM [ARGS...]
set -euo pipefail
seconds=$1
shift
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
: > Zvrkotin
[ -z "${SAVE:-}" ] || cp "$SAVE" Zvrkotin
"$@" > /dev/null 2>&1 &
pid=$!

# The time the process has run, in nanoseconds (finer than utime and stime's clock ticks).
cpu_ns() { awk '{ print $1 }' "/proc/$pid/schedstat"; }
now() { date +%s.%N; }

sleep 3
ns0=$(cpu_ns) time0=$(now)
sleep "$seconds"
ns1=$(cpu_ns) time1=$(now)
rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
awk -v n0="$ns0" -v n1="$ns1" -v s0="$time0" -v s1="$time1" -v rss="$rss_kib" \
  'BEGIN { printf "%.3f %.1f\n", (n1 - n0) / 1e9 / (s1 - s0) * 100, rss / 1024 }'
