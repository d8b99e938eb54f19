#!/usr/bin/env bash
# Builds the game and its benchmarks in Release (build-bench/) and prints each performance figure
# beside its target. The windowed figures come from a private Xvfb server, next to a plain Qt
# window doing the same kind of work in the same run; they are medians of several runs, judged by
# their ratio to the plain window. Wake-ups are set beside the instants at which the game's timers
# fall due.
# Usage: bench/run.sh
#   IDLE_RUNS=3 IDLE_SECONDS=60 STARTUP_RUNS=9 FIDELITY_SECONDS=60 (3600 for the hour-long check)
set -euo pipefail
cd "$(dirname "$0")/.."
idle_runs=${IDLE_RUNS:-3}
idle_seconds=${IDLE_SECONDS:-60}
startup_runs=${STARTUP_RUNS:-9}
fidelity_seconds=${FIDELITY_SECONDS:-60}

scripts/install-deps.sh test
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZVRKOTIN_BENCH=ON \
  -DZVRKOTIN_GUI=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build build-bench -j2 > /dev/null
game=$PWD/build-bench/zvrkotin
plain=$PWD/build-bench/bench/plain_window
floor=$PWD/build-bench/bench/floor_window
tools=$PWD/build-bench/bench

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$XDG_RUNTIME_DIR/display" \
  2> /dev/null &
xvfb=$!
trap 'kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 50); do [ -s "$XDG_RUNTIME_DIR/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$XDG_RUNTIME_DIR/display")

median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# row FIGURE GAME PLAIN TARGET-TEXT VERDICT
row() { printf '%-40s %15s %8s %7s   %-12s %s\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
check() { awk "BEGIN { exit !($1) }" && echo ok || echo MISSED; }

echo "Measuring on $(nproc) cores, Xvfb $DISPLAY, $(date -u '+%Y-%m-%d %H:%M UTC')."

echo "Idle: $idle_runs runs of $idle_seconds s in each state, the game and the plain window side by side..."
results=$XDG_RUNTIME_DIR/results
mkdir "$results"
# The fewest wake-ups the game can have: the instants a second at which its timers fall due, on
# the virtual clock over the same stretch of play. While no window of the game can be seen, its
# clock runs the ticks due within a second together: one wake-up a second, whatever falls due.
due_instants() {  # SAVE|"" SETTLE_MS
  local dir
  dir=$(mktemp -d -p "$XDG_RUNTIME_DIR")
  if [ -n "$1" ]; then cp "$1" "$dir/Zvrkotin"; else : > "$dir/Zvrkotin"; fi
  (cd "$dir" && "$tools/dueinstants" "$idle_seconds" "$2")
}
due_named=$(due_instants "$PWD/bench/named.save" 3000)
due_naming=$(due_instants "" 3000)
due_unmapped=1

# The game as it lives for hours: a named pet walking. Beside it, the naming entry of a first start
# on screen, which the walking pet passes under, and the named pet's window unmapped (minimised, or
# on another desktop). The plain window runs beside each, in the same state; beside the unmapped
# game also a window that only wakes as often as the unmapped game does, Qt's own floor.
for run in $(seq "$idle_runs"); do
  for state in named naming unmapped; do
    save=$PWD/bench/named.save unmap=""
    [ "$state" != naming ] || save=""
    [ "$state" != unmapped ] || unmap=1
    SAVE=$save UNMAP=$unmap bench/idle.sh "$idle_seconds" "$game" > "$results/game-$state$run" &
    beside=$!
    if [ -n "$unmap" ]; then
      UNMAP=1 bench/idle.sh "$idle_seconds" "$floor" "$due_unmapped" > "$results/floor-$state$run" &
      beside="$beside $!"
    fi
    UNMAP=$unmap bench/idle.sh "$idle_seconds" "$plain" > "$results/plain-$state$run"
    # shellcheck disable=SC2086
    wait $beside
  done
done
# column N of the runs of PROGRAM in STATE, their median
figure() { cat "$results/$1-$2"* | cut -d' ' -f"$3" | median; }

echo "Start-up: $startup_runs runs each, after one to warm the cache..."
(cd "$results" && : > Zvrkotin && "$tools/mapwatch" "$game" && "$tools/mapwatch" "$plain") > /dev/null
for _ in $(seq "$startup_runs"); do
  (cd "$results" && : > Zvrkotin && "$tools/mapwatch" "$game") >> "$results/game-start"
  (cd "$results" && "$tools/mapwatch" "$plain") >> "$results/plain-start"
done 2> /dev/null
game_start=$(median < "$results/game-start")
plain_start=$(median < "$results/plain-start")

echo "Timer fidelity: $fidelity_seconds s on the real clock..."
"$tools/fidelity" "$fidelity_seconds" > "$results/fidelity" 2> /dev/null
value() { sed -n "s/^$1=//p" "$results/fidelity"; }

echo "Headless: a day of virtual play..."
"$tools/headless_bench" --benchmark_out="$results/headless.json" --benchmark_out_format=json \
  > /dev/null 2>&1
headless_ms=$(sed -n 's/.*"cpu_time": \([0-9.e+]*\).*/\1/p' "$results/headless.json" | head -n 1)

echo
echo "Load at the end: $(uptime | sed 's/.*load average/load average/')"
echo
# The idle figures are judged by their ratio to the plain window measured beside them.
row "Figure" "Game" "Plain" "Ratio" "Target" ""
compare() {  # FIGURE GAME PLAIN MAX-RATIO
  local r
  r=$(ratio "$2" "$3")
  row "$1" "$2" "$3" "$r" "<= $4" "$(check "$r <= $4")"
}
compare "Idle CPU, named pet walking, % of a core" "$(figure game named 1)" \
  "$(figure plain named 1)" 0.40
compare "  the naming entry shown" "$(figure game naming 1)" "$(figure plain naming 1)" 0.50
compare "  its window unmapped" "$(figure game unmapped 1)" "$(figure plain unmapped 1)" 0.30
floor_unmapped=$(figure floor unmapped 1)
row "    Qt alone, waking as often" "$floor_unmapped" "$(figure plain unmapped 1)" \
  "$(ratio "$floor_unmapped" "$(figure plain unmapped 1)")" "(floor)" ""
compare "Idle resident memory, MiB" "$(figure game named 2)" "$(figure plain named 2)" 1.05
compare "Start-up to mapped window, ms" "$game_start" "$plain_start" 1.00
echo
# Wake-ups beside the instants at which the game's timers fall due (unmapped: once a second): not
# many more.
row "Wake-ups a second (plain window)" "Game" "Due" "Ratio" "Target" ""
wake() {  # STATE LABEL DUE
  local woken r
  woken=$(figure game "$1" 3)
  r=$(ratio "$woken" "$3")
  row "  $2 ($(figure plain "$1" 3))" "$woken" "$3" "$r" "<= 1.3" "$(check "$r <= 1.3")"
}
wake named "named pet walking" "$due_named"
wake naming "naming entry shown" "$due_naming"
wake unmapped "window unmapped, once a second" "$due_unmapped"
echo
row "Figure" "Game" "" "" "Target" ""
late=$(value need_late_max_ms)
row "Need ticks, latest vs schedule, ms" "$late" "" "" "<= 2" "$(check "$late <= 2")"
early=$(value need_early_max_ms)
row "Need ticks, earliest vs schedule, ms" "$early" "" "" "<= 2" "$(check "$early <= 2")"
slide=$(value slide_max_ms)
row "Slide, 32 ticks of 1 ms, slowest, ms" "$slide" "" "" "< 40" "$(check "$slide < 40")"
flight_min=$(value flight_min_ms) flight_max=$(value flight_max_ms)
row "Flight, 94 ticks of 10 ms, ms" "$flight_min-$flight_max" "" "" "940 +- 5 %" \
  "$(check "$flight_min >= 893 && $flight_max <= 987")"
headless_s=$(awk -v ms="$headless_ms" 'BEGIN { printf "%.3f", ms / 1000 }')
row "Headless day of play, CPU s" "$headless_s" "" "" "< 1" "$(check "$headless_s < 1")"
