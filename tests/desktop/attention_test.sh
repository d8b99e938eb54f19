#!/bin/bash
# When the attention sign appears while the pet window is minimised, the window asks for the
# player's attention both ways desktops read it (the window state of full desktops, the urgency
# flag of WM_HINTS of lighter ones and task bars) until the player comes back to it; while the
# player looks at it, it does not.
. "$(dirname "$0")/lib.sh"
desktop_start

demands_attention() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION
}
# Bit 8 of the flags, the first field of WM_HINTS.
urgent() {
  local flags
  flags=$(xprop -id "$1" -notype -f WM_HINTS 32x ' $0' WM_HINTS | awk '{ print $2 }')
  [ -n "$flags" ] && [ $((flags & 0x100)) -ne 0 ]
}
asks_attention() {
  demands_attention "$1" && urgent "$1"
}
asks_nothing() {
  ! demands_attention "$1" && ! urgent "$1"
}

# The fed bar falls 5 every 2 seconds: below 700, when the sign shows, after 4 seconds.
pet_save 705 2000 1800 2100 1500 3500 ''
game_start
main=$(window_of "$game_pid")
sleep 0.5
asks_nothing "$main" || fail "the window asked for attention before the sign showed"
xdotool windowminimize --sync "$main"
# A minimised window's clock may run a second late.
within 15 asks_attention "$main" ||
  fail "the minimised window did not ask for attention both ways: $(xprop -id "$main" WM_HINTS _NET_WM_STATE)"
# The player comes back: both requests end.
xdotool windowactivate --sync "$main"
within 10 asks_nothing "$main" ||
  fail "the active window still asks for attention: $(xprop -id "$main" WM_HINTS _NET_WM_STATE)"
kill "$game_pid"
wait_end "$game_pid"

pet_save 705 2000 1800 2100 1500 3500 ''
game_start
main=$(window_of "$game_pid")
sleep 5
asks_nothing "$main" || fail "the active window asked for attention"
echo "attention: ok"
