#!/usr/bin/env bash
# Runs the real game under Xvfb for SECONDS (default 3600), clicking at random places in its main
# window every few seconds, and samples its resident memory from /proc once a minute. Prints the
# memory at the start, after the first minutes and at the end; exits 1 if the game died or its
# memory grew by more than a quarter after the first two minutes.
# Usage: scripts/soak-window.sh [SECONDS] [GAME]   (GAME defaults to build/release/zvrkotin)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-3600}"
game="$(realpath "${2:-$root/build/release/zvrkotin}")"
click_every=3
[ -x "$game" ] || { echo "no game at $game (build it first)" >&2; exit 2; }

work="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to the descriptor.
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$display"

cd "$work"
: >Zvrkotin
export XDG_CONFIG_HOME="$work/config"   # the game starts in Serbian, whatever the player chose
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 50); do
  window="$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)" && [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || { echo "the game showed no window" >&2; cat "$work/game.log" >&2; exit 1; }

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$game_pid/status"; }
start_rss="$(rss)"
echo "start: ${start_rss} kB resident"
settled_rss="" clicks=0 began=$SECONDS next_sample=60
while (( SECONDS - began < seconds )); do
  kill -0 "$game_pid" 2>/dev/null || { echo "the game died after $((SECONDS - began)) s" >&2; cat "$work/game.log" >&2; exit 1; }
  # Below the menu bar only: a click on the menu could choose "Zatvori" and end the game.
  eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || true
  if [ -n "${WIDTH:-}" ] && (( WIDTH > 0 && HEIGHT > 30 )); then
    xdotool mousemove --window "$window" $((RANDOM % WIDTH)) $((25 + RANDOM % (HEIGHT - 25))) \
      click 1 2>/dev/null && clicks=$((clicks + 1)) || true
  fi
  sleep "$click_every"
  if (( SECONDS - began >= next_sample )); then
    now="$(rss)"
    echo "$((SECONDS - began)) s: ${now} kB resident, $clicks clicks"
    (( SECONDS - began >= 120 )) && [ -z "$settled_rss" ] && settled_rss="$now"
    next_sample=$((next_sample + 60))
  fi
done

end_rss="$(rss)"
echo "end after $seconds s: ${end_rss} kB resident (start ${start_rss} kB), $clicks clicks"
if [ -n "$settled_rss" ] && (( end_rss > settled_rss * 5 / 4 )); then
  echo "resident memory grew from ${settled_rss} kB after two minutes to ${end_rss} kB" >&2
  exit 1
fi
