#!/bin/bash
# The pet window stays where the window manager framed it when the game grows it: the first
# Status click, soon after the start, makes it taller and moves it nowhere. A window placed by
# its frame and grown by its client area changed its gravity in that resize, which openbox now
# and then applied late (about once in twenty-five starts on a loaded machine), so the start is
# repeated; tests/desktop/status_no_jump_test.sh checks the gravity itself in a few starts.
. "$(dirname "$0")/../lib.sh"
desktop_start

framed() {
  xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '
}
tall() {
  geometry "$1"
  [ "$HEIGHT" -gt 300 ]
}

for start in $(seq 20); do
  pet_save 2295 2295 2295 2295 2295 3500 ''
  game_start
  window=$(window_of "$game_pid")
  within 10 framed "$window" || fail "start $start: the window manager did not frame the window"
  frame_geometry "$window"
  before="$FRAME_X,$FRAME_Y"
  click "$window" 116 187                # "Status": the need panel opens, the window grows tall
  within 10 tall "$window" || fail "start $start: Status did not make the window tall"
  frame_geometry "$window"
  [ "$FRAME_X,$FRAME_Y" = "$before" ] ||
    fail "start $start: the window moved from $before to $FRAME_X,$FRAME_Y as it grew"
  kill -TERM "$game_pid"
  wait_end "$game_pid"
done
echo "no jump: ok"
