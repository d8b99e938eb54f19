#!/bin/bash
# When the attention sign appears while the pet window is minimised, the window asks for the
# player's attention the desktop's way; while the player looks at it, it does not.
. "$(dirname "$0")/lib.sh"
desktop_start

demands_attention() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION
}

# The fed bar falls 5 every 2 seconds: below 700, when the sign shows, after 4 seconds.
pet_save 705 2000 1800 2100 1500 3500 ''
game_start
main=$(window_of "$game_pid")
sleep 0.5
demands_attention "$main" && fail "the window asked for attention before the sign showed"
xdotool windowminimize --sync "$main"
# A minimised window's clock may run a second late.
sleep 6
demands_attention "$main" || fail "the minimised window did not ask for attention"
kill "$game_pid"
wait_end "$game_pid"

pet_save 705 2000 1800 2100 1500 3500 ''
game_start
main=$(window_of "$game_pid")
sleep 5
demands_attention "$main" && fail "the active window asked for attention"
echo "attention: ok"
