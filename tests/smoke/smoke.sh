#!/bin/sh
# End-to-end smoke test of the real game on an X server (run under xvfb-run): start it in a
# scratch directory from an empty save file, name the pet by clicks and typing, close it by its
# menu, and check the save file it leaves. Leaves a screenshot in the work directory.
# Usage: smoke.sh GAME WORKDIR
set -eu
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
export XDG_CONFIG_HOME="$work/config"   # the game starts in Serbian, whatever the player chose
: > Zvrkotin

fail() {
  echo "smoke: $*" >&2
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

"$game" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zvrkotin by Vedun$' | head -n 1) ||
  fail "the main window did not show"

# The window holds the 19-pixel menu bar above the client area; positions are in pixels of it.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click 120 91                      # the name box
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" --delay 20 'Smoke'
click 172 116                     # "OK"
timeout 10 xdotool search --sync --name '^Smoke$' > /dev/null ||
  fail "naming by OK did not rename the window"
if command -v import > /dev/null; then import -window root smoke.png; fi

click 15 9                        # "Meni"
sleep 0.5
xdotool key Down Return           # "Zatvori"
status=0
timeout 10 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" || fail "the game did not end"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"

[ "$(wc -l < Zvrkotin)" -eq 16 ] || fail "the save file does not hold one block of 16 lines"
[ "$(sed -n '12p' Zvrkotin | tr -d '\r')" = "Smoke" ] || fail "the save file does not hold the pet's name"
[ "$(sed -n '9p' Zvrkotin | tr -d '\r')" = "False" ] || fail "the save file still holds a pending naming"
echo "smoke: ok"
