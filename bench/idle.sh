#!/usr/bin/env bash
# Idle cost of a windowed program: starts it in a scratch directory holding a save file (empty,
# or a copy of $SAVE), lets it settle, then samples over SECONDS its CPU time, its resident memory
# and how often its threads woke up (voluntary context switches), all from /proc. With UNMAP=1 its
# windows are unmapped after settling, as a minimised window or one on another desktop is.
# Prints "CPU_PERCENT_OF_ONE_CORE RSS_MIB WAKEUPS_PER_SECOND". Needs DISPLAY (and xdotool to unmap).
# Usage: [SAVE=FILE] [UNMAP=1] idle.sh SECONDS PROGRAM [ARGS...]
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
# Each thread's count of the times it went to sleep and was woken: "THREAD COUNT" lines.
wakeups() {
  for task in /proc/"$pid"/task/*; do
    echo "${task##*/} $(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status" 2>/dev/null)"
  done
}

sleep 3
if [ "${UNMAP:-}" = 1 ]; then
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xdotool windowunmap "$window"
  done
  sleep 1
fi
wakeups > "$work/wakeups0"
ns0=$(cpu_ns) time0=$(now)
sleep "$seconds"
ns1=$(cpu_ns) time1=$(now)
wakeups > "$work/wakeups1"
rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
# A thread started meanwhile counts from zero.
woken=$(awk 'NR == FNR { before[$1] = $2; next } { sum += $2 - before[$1] } END { print sum }' \
  "$work/wakeups0" "$work/wakeups1")
awk -v n0="$ns0" -v n1="$ns1" -v s0="$time0" -v s1="$time1" -v rss="$rss_kib" -v woken="$woken" \
  'BEGIN { printf "%.3f %.1f %.1f\n", (n1 - n0) / 1e9 / (s1 - s0) * 100, rss / 1024, woken / (s1 - s0) }'
