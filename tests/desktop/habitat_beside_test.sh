#!/bin/bash
# The habitat chooser opens against the pet window's right edge: its frame meets the frame the
# window manager drew around the pet, with no gap and no overlap, and their tops are level. Run
# under openbox and, where installed, under a window manager with wider borders
# (ZVRKOTIN_TEST_WM). Tried at two places of the pet window, the second after a move by the player.
. "$(dirname "$0")/lib.sh"
desktop_start

framed() {
  xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '
}

pet_save 2295 2000 1800 2100 1500 3500 ''
game_start
main=$(window_of "$game_pid")
within 10 framed "$main" || fail "the window manager did not frame the pet window"
for place in "20 40" "300 200"; do
  read -r x y <<< "$place"
  xdotool windowmove --sync "$main" "$x" "$y"
  xdotool windowactivate --sync "$main"
  menu_command 1 0
  chooser=$(window_named '^Staniste$')
  within 10 framed "$chooser" || fail "the window manager did not frame the habitat chooser"
  frame_geometry "$main"
  pet_right=$((FRAME_X + FRAME_WIDTH)) pet_top=$FRAME_Y
  frame_geometry "$chooser"
  [ "$FRAME_X" -eq "$pet_right" ] || {
    screenshot "beside-$x-$y"
    fail "at $x,$y the chooser's frame starts at x $FRAME_X, the pet's ends at $pet_right"
  }
  [ "$FRAME_Y" -eq "$pet_top" ] ||
    fail "at $x,$y the chooser's frame starts at y $FRAME_Y, the pet's at $pet_top"
  xdotool windowactivate --sync "$chooser"
  keys alt+F4
  wait_gone "$chooser" "the habitat chooser"
done
kill -TERM "$game_pid"
wait_end "$game_pid"
echo "habitat chooser beside the pet: ok"
