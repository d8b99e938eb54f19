#!/bin/bash
# Every window lies wholly on the screen: the habitat chooser, which opens against the pet
# window's right edge, when the pet stands near the right edge of the screen; and the pet window
# itself at twice the scale, when the need panel grows it past the bottom of the screen. The
# panel can then be closed again.
SCREEN=1920x1080
. "$(dirname "$0")/lib.sh"
desktop_start

pet_save 2295 2000 1800 2100 1500 3500 ''
game_start
main=$(window_of "$game_pid")
xdotool windowmove --sync "$main" 1500 300
menu_command 1 0 # Opcije > Odabir stanista
habitats=$(window_named '^Staniste$')
sleep 0.5
on_screen "$habitats" "the habitat chooser"
on_screen "$main" "the pet window"
kill "$game_pid"
wait_end "$game_pid"

# At 2x the tall window (446 logical pixels) needs 892 of the screen's 1080.
export QT_SCALE_FACTOR=2
game_start
main=$(window_of "$game_pid")
sleep 0.5
geometry "$main"
short=$HEIGHT
# "Status", in pixels of the screen: the button's centre is at 116, 187 logical pixels.
click "$main" 232 374
# The panel slides open: the window has grown once its height holds for half a second.
grown() {
  geometry "$main"
  local before=$HEIGHT
  sleep 0.5
  geometry "$main"
  [ "$HEIGHT" -eq "$before" ] && [ "$HEIGHT" -gt $((short + 300)) ]
}
within 10 grown || fail "Status did not open the need panel"
on_screen "$main" "the tall pet window at 2x"
# "Status" rode down with the window's lower edge: 400 logical pixels down.
click "$main" 232 800
wait_height "$main" "$short" "the pet window, after Status closed the need panel at 2x,"
echo "on screen: ok"
