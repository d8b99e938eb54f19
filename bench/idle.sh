#!/usr/bin/env bash
# Idle cost of a windowed program: starts it in a scratch directory holding an empty save file,
# lets it settle, then samples its CPU time and resident memory from /proc over SECONDS.
# Prints "CPU_PERCENT_OF_ONE_CORE RSS_MIB". Needs DISPLAY.
# Usage: idle.sh SECONDS PROGRAM [ARGS...]
set -euo pipefail
seconds=$1
shift
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
: > Zvrkotin
"$@" > /dev/null 2>&1 &
pid=$!

# utime and stime, in clock ticks: fields 14 and 15, counted after the ")" that ends the name.
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
now() { date +%s.%N; }

sleep 3
ticks0=$(cpu_ticks) time0=$(now)
sleep "$seconds"
ticks1=$(cpu_ticks) time1=$(now)
rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
awk -v t0="$ticks0" -v t1="$ticks1" -v s0="$time0" -v s1="$time1" -v hz="$(getconf CLK_TCK)" \
  -v rss="$rss_kib" 'BEGIN { printf "%.3f %.1f\n", (t1 - t0) / hz / (s1 - s0) * 100, rss / 1024 }'
