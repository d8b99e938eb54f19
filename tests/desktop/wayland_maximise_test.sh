#!/usr/bin/env bash
# Natively on a Wayland compositor (weston) the pet window survives being maximised, which a
# compositor does whatever size the window declares: by weston's key (Super+Shift+M) and by the
# maximise button of the title bar Qt draws there. Each time the window takes the maximised size
# and returns to its own, as it does after a drag at its corner; the game goes on, its need panel
# opens and closes, and it saves its play on SIGTERM.
# Weston runs on its X11 backend inside the test's X server: its headless backend has no seat,
# so no key or click could reach the title bar there.
# A screen tall enough for weston's screen to hold the tall pet window wherever weston opens it.
SCREEN=1280x1024
. "$(dirname "$0")/lib.sh"
command -v weston > /dev/null ||
  { echo "weston missing (scripts/install-deps.sh test): skipped"; exit 77; }
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" > /dev/null ||
  { echo "Qt's Wayland platform (qt6-wayland) missing: skipped"; exit 77; }
desktop_start
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=zvrkotin-test

# Starts weston (--debug lets weston-debug read the scene: where each window lies, how large it
# is) and sets compositor to its X window. Now and then, with openbox beside it on a busy
# machine, weston's window never shows (weston has created it; the screen stays black); weston
# is then started afresh. Its window has a title only in _NET_WM_NAME, which xdotool does not
# search: it is found by its class.
weston_start() {
  local attempt pid
  for attempt in 1 2 3; do
    weston --backend=x11-backend.so --use-pixman --width=1024 --height=960 --no-config --debug \
      --idle-time=0 --socket="$WAYLAND_DISPLAY" --log="$WORK/weston.log" > /dev/null 2>&1 &
    pid=$!
    _pids="$pid $_pids"
    compositor=$(timeout 40 xdotool search --sync --onlyvisible --class '^Weston Compositor$' |
      head -n 1) || true
    [ -n "$compositor" ] && return 0
    echo "weston's window did not show (attempt $attempt)" >> "$WORK/weston-starts.log"
    kill "$pid"
    wait "$pid" 2> /dev/null || true
  done
  fail "weston showed no window"
}
weston_start

# The place and size of the game's window titled TITLE on weston's screen, title bar and borders
# included: sets WX, WY, WWIDTH and WHEIGHT; fails if weston shows no such window.
wayland_window() {
  local place
  place=$(timeout 10 weston-debug scene-graph 2> /dev/null |
    grep -A1 "top-level window '$1' of" | sed -n 's/.*position: (\(.*\)) -> (\(.*\))/\1,\2/p')
  [ -n "$place" ] || return 1
  local x2 y2
  IFS=', ' read -r WX WY x2 y2 <<< "$place"
  WWIDTH=$((x2 - WX)) WHEIGHT=$((y2 - WY))
}
# Waits until the window has a size; fails if it does not come to it.
wait_wayland_size() {
  local _
  for _ in $(seq 100); do
    wayland_window Zeka && [ "$WWIDTH" = "$1" ] && [ "$WHEIGHT" = "$2" ] && return 0
    sleep 0.2
  done
  fail "the pet window is ${WWIDTH:-?}x${WHEIGHT:-?} on weston, not $1x$2"
}
# How often weston has told the game to take (nearly) the size of its whole screen, as a
# maximisation does: a width of 600 pixels or more, which no window of the game has.
maximised='xdg_toplevel@[0-9]*\.configure\(([6-9][0-9]{2}|[0-9]{4}), '
maximised_count() {
  grep -cE "$maximised" "$WORK/game.log" || true
}
maximised_more_than() {
  [ "$(maximised_count)" -gt "$1" ]
}
# Maximises the window by ACTION and waits until it is back at its size.
survives_maximising() {
  local before=$(maximised_count) action=$1
  $action
  within 20 maximised_more_than "$before" ||
    fail "weston did not maximise the pet window by $action"
  kill -0 "$game_pid" 2> /dev/null || fail "the game ended when maximised by $action"
  wait_wayland_size "$2" "$3"
  kill -0 "$game_pid" 2> /dev/null || fail "the game ended when back from the maximised size"
}
by_key() {
  xdotool windowactivate --sync "$compositor"
  keys super+shift+m
}
# Whether weston's pointer is at a place of its screen: its cursor's image lies there, its hot
# spot somewhere in its 32 pixels.
weston_pointer_at() {
  local x y
  read -r x y <<< "$(timeout 10 weston-debug scene-graph 2> /dev/null | grep -A1 ', cursor, ' |
    sed -n 's/.*position: (\(.*\), \(.*\)) -> .*/\1 \2/p')"
  [ -n "$x" ] && [ "$x" -le "$1" ] && [ "$x" -gt $(($1 - 32)) ] && [ "$y" -le "$2" ] &&
    [ "$y" -gt $(($2 - 32)) ]
}
# Brings the pointer to a place of weston's screen. Weston's X11 backend follows the X pointer by
# its motion, and now and then, after a key, stops following it, its own pointer left at its
# screen's corner, where a click would land: the pointer then leaves weston's window and comes
# back in, which weston follows again.
pointer_to() {
  local _
  for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$compositor" "$1" "$2"
    within 2 weston_pointer_at "$1" "$2" && return 0
    xdotool mousemove 0 0
    sleep 0.3
  done
  fail "weston's pointer did not come to $1,$2: $(timeout 10 weston-debug scene-graph 2> /dev/null |
    grep -A1 ', cursor, ' | tr -s '\t\n' '  ')"
}
click_weston() {
  pointer_to "$1" "$2"
  xdotool click 1
  sleep 0.2
}
# Qt's title bar there: the maximise button's middle lies 40 pixels left of the window's right
# edge, 15 below its top.
by_button() {
  click_weston $((WX + WWIDTH - 40)) $((WY + 15))
}

pet_save 2295 2000 1800 2100 1500 3500 ''
saved_display=$DISPLAY
unset DISPLAY
# The protocol's messages, for the configure events weston sends the game.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client game_start
export DISPLAY=$saved_display
within 40 wayland_window Zeka || fail "the game showed no window on weston"
short_width=$WWIDTH short_height=$WHEIGHT
screenshot started

survives_maximising by_key "$short_width" "$short_height"
wayland_window Zeka
survives_maximising by_button "$short_width" "$short_height"

# Dragged larger at its lower right corner (weston sends sizes, as for a maximisation), the
# window goes back to its size.
sized='xdg_toplevel@[0-9]*\.configure\([1-9]'
sized_before=$(grep -cE "$sized" "$WORK/game.log")
wayland_window Zeka
pointer_to $((WX + WWIDTH - 1)) $((WY + WHEIGHT - 1))
xdotool mousedown 1
for _ in $(seq 10); do
  xdotool mousemove_relative 10 10
  sleep 0.1
done
xdotool mouseup 1
[ "$(grep -cE "$sized" "$WORK/game.log")" -gt "$sized_before" ] ||
  fail "weston did not resize the pet window by its corner"
wait_wayland_size "$short_width" "$short_height"

# "Status" (116,187 in the client area, below the 30 pixels of title bar and the 3 of border)
# opens the need panel; the window grows by 207 pixels, and keeps that size once maximised. The
# panel's own "Status" (116,400) closes it again, and the window shrinks back, which under
# Wayland its size has to do without a maximum.
status() {
  wayland_window Zeka
  click_weston $((WX + 3 + 116)) $((WY + 30 + $1))
}
status 187
wait_wayland_size "$short_width" $((short_height + 207))
screenshot tall
survives_maximising by_key "$short_width" $((short_height + 207))
status 400
wait_wayland_size "$short_width" "$short_height"
status 187
wait_wayland_size "$short_width" $((short_height + 207))

kill -TERM "$game_pid"
wait_end "$game_pid" 60
[ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status on SIGTERM"
[ "$(save_line 14)" = " 6700 " ] || fail "the tall window was not saved: '$(save_line 14)'"
grep -q 'Protocol error' "$WORK/game.log" && fail "the game met a protocol error"
echo "wayland maximise: ok"
