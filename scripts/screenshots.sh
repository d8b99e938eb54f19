#!/bin/sh
# Screenshots of every window of the real game for the README, taken on a virtual X server:
# each from a save file of its own, reached as a player reaches it (clicks and the keyboard).
# Usage: xvfb-run -s "-screen 0 1024x768x24" scripts/screenshots.sh GAME OUTDIR [SCALE]
# With SCALE 2 or 3 only the main window is taken, as screenshot-main-<SCALE>x.png.
set -eu
game=$(realpath "$1")
out=$(realpath "$2")
scale=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_SCALE_FACTOR="$scale"
export XDG_CONFIG_HOME="$work/config"   # the game starts in Serbian, whatever the player chose

# A save file of one pet: bars for fed, happy, hygiene, health, discipline; its name; the window
# height; the password in the clear, as an older version kept it.
save() {
  printf ' %s \n' "$1" "$2" "$3" "$4" "$5" > "$work/Zvrkotin"
  printf '%s\n' 3 8 False False False False Zeka False >> "$work/Zvrkotin"
  printf ' %s \n%s\n 0 \n' "$6" "$7" >> "$work/Zvrkotin"
}

start() {
  (cd "$work" && exec "$game") &
  pid=$!
  main=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  sleep 1
}

stop() {
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
}

# The newest visible window of the game other than the main window.
other() {
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --pid "$pid"); do
      [ "$w" != "$main" ] && echo "$w" && return
    done
    sleep 0.2
  done
  echo "screenshots: the window did not open" >&2
  exit 1
}

shoot() {
  sleep 1
  import -window "$1" "$out/$2"
  echo "$out/$2"
}

# Clicks in logical pixels of the main window (its menu bar is 19 pixels tall).
click() { xdotool mousemove --window "$main" $(($1 * scale)) $(($2 * scale)) click 1; }
# Opens a menu command by the keyboard: Alt, then RIGHTS entries to the right, then DOWNS items
# down.
menu() {
  xdotool key --window "$main" alt
  for _ in $(seq "$1"); do xdotool key Right; done
  xdotool key Down
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
}

if [ "$scale" != 1 ]; then
  save 2295 2000 1800 2100 1500 3500 ''
  start
  shoot "$main" "screenshot-main-${scale}x.png"
  stop
  exit 0
fi

save 2295 2000 1800 2100 1500 3500 ''
start
shoot "$main" screenshot-main.png
menu 1 0 # Opcije > Odabir stanista
shoot "$(other)" screenshot-pozadina.png
stop

start
menu 2 0 # Pomoc > Koriscenje
shoot "$(other)" screenshot-pomoc.png
stop

start
menu 2 1 # Pomoc > O Autoru
shoot "$(other)" screenshot-about.png
stop

start
click 88 43 # Igraj se
shoot "$(other)" screenshot-basket.png
stop

save 2295 2000 1800 2100 1500 6700 ''
start
shoot "$main" screenshot-tall.png
stop

save 2295 2000 1800 2100 1500 3500 tajna
start
menu 0 1 # Meni > Resetuj
shoot "$(other)" screenshot-freset.png
stop

save 50 2000 1800 2100 1500 3500 ''
start
shoot "$(other)" screenshot-rip.png
stop

: > "$work/Zvrkotin"
start
shoot "$main" screenshot-naming.png
stop
