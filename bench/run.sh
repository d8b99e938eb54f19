#!/usr/bin/env bash
# Builds the game and its benchmarks in Release (build-bench/) and prints each performance figure
# beside its target. The windowed figures come from a private Xvfb server, next to a plain Qt
# window doing the same kind of work in the same run; they are medians of several runs.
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

echo "Idle: $idle_runs runs of $idle_seconds s, the game and the plain window side by side..."
results=$XDG_RUNTIME_DIR/results
mkdir "$results"
# The game as it lives for hours: a named pet walking. Beside it, once more with the naming entry
# of a first start on screen, which the walking pet passes under.
for run in $(seq "$idle_runs"); do
  SAVE=$PWD/bench/named.save bench/idle.sh "$idle_seconds" "$game" > "$results/game$run" &
  game_idle=$!
  bench/idle.sh "$idle_seconds" "$plain" > "$results/plain$run"
  wait "$game_idle"
  bench/idle.sh "$idle_seconds" "$game" > "$results/naming$run" &
  game_idle=$!
  bench/idle.sh "$idle_seconds" "$plain" > "$results/plain-again$run"
  wait "$game_idle"
done
game_cpu=$(cat "$results"/game* | cut -d' ' -f1 | median)
game_rss=$(cat "$results"/game* | cut -d' ' -f2 | median)
naming_cpu=$(cat "$results"/naming* | cut -d' ' -f1 | median)
plain_cpu=$(cat "$results"/plain* | cut -d' ' -f1 | median)
plain_rss=$(cat "$results"/plain* | cut -d' ' -f2 | median)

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
row "Figure" "Game" "Plain" "Ratio" "Target" ""
row "Idle CPU, % of one core" "$game_cpu" "$plain_cpu" "$(ratio "$game_cpu" "$plain_cpu")" \
  "<= 0.6" "$(check "$game_cpu <= 0.6")"
row "  the same, naming entry shown" "$naming_cpu" "$plain_cpu" \
  "$(ratio "$naming_cpu" "$plain_cpu")" "<= 0.6" "$(check "$naming_cpu <= 0.6")"
row "Idle resident memory, MiB" "$game_rss" "$plain_rss" "$(ratio "$game_rss" "$plain_rss")" \
  "<= 33" "$(check "$game_rss <= 33")"
row "Start-up to mapped window, ms" "$game_start" "$plain_start" \
  "$(ratio "$game_start" "$plain_start")" "<= 50" "$(check "$game_start <= 50")"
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
