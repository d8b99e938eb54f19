#!/bin/bash
# The pet window stays where the window manager framed it when the first Status click, soon
# after the start, makes it taller. The window manager reads where to put a resized window from
# the window's gravity (by its frame, or by its client area): a gravity that changed during that
# resize moved the window now and then (20 pixels up and 1 to the left under openbox), so the
# gravity must be the same before and after, as well as the frame's place. The timing varies from
# start to start, so the start is repeated: STARTS times (5 unless set; tests/desktop/tools/
# no_jump_loop.sh sets 20).
. "$(dirname "$0")/lib.sh"
desktop_start

framed() {
  xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '
}
tall() {
  geometry "$1"
  [ "$HEIGHT" -gt 300 ]
}
gravity() {
  xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*window gravity: *//p'
}

for start in $(seq "${STARTS:-5}"); do
  pet_save 2295 2295 2295 2295 2295 3500 ''
  game_start
  window=$(window_of "$game_pid")
  within 10 framed "$window" || fail "start $start: the window manager did not frame the window"
  frame_geometry "$window"
  before="$FRAME_X,$FRAME_Y" gravity_before=$(gravity "$window")
  click "$window" 116 187 # "Status": the need panel opens, the window grows tall
  within 10 tall "$window" || fail "start $start: Status did not make the window tall"
  frame_geometry "$window"
  gravity_after=$(gravity "$window")
  [ "$gravity_after" = "$gravity_before" ] ||
    fail "start $start: the window's gravity went from '$gravity_before' to '$gravity_after'"
  [ "$FRAME_X,$FRAME_Y" = "$before" ] ||
    fail "start $start: the window moved from $before to $FRAME_X,$FRAME_Y as it grew"
  kill -TERM "$game_pid"
  wait_end "$game_pid"
done
echo "no jump at the first Status click: ok"
