#!/bin/sh
# Screenshots of every window of the real game for the README, taken on a virtual X server:
# each from a save file of its own, reached as a player reaches it (clicks and the keyboard).
# Usage: xvfb-run -s "-screen 0 1920x1080x24" scripts/screenshots.sh GAME OUTDIR [SCALE [WINDOWS]]
# At SCALE 1 the files are screenshot-NAME.png, at another scale screenshot-NAME-<SCALE>x.png.
# WINDOWS limits the shots to those named (main tall naming rip freset pozadina pomoc about
# basket diary); all by default.
set -eu
game=$(realpath "$1")
out=$(realpath "$2")
scale=${3:-1}
windows=${4:-main tall naming rip freset pozadina pomoc about basket diary}
suffix=""
[ "$scale" = 1 ] || suffix="-${scale}x"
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

wanted() {
  case " $windows " in *" $1 "*) return 0 ;; esac
  return 1
}

# A screenshot of window $1 as screenshot-$2.png (or its scaled name).
shoot() {
  sleep 1
  import -window "$1" "$out/screenshot-$2$suffix.png"
  echo "$out/screenshot-$2$suffix.png"
}

# Clicks in logical pixels of the main window (its menu bar is 19 pixels tall).
click() {
  xdotool mousemove --window "$main" $(awk -v s="$scale" -v x="$1" -v y="$2" \
    'BEGIN { printf "%d %d", x * s + 0.5, y * s + 0.5 }') click 1
}
# Opens a menu command by the keyboard: Alt, then RIGHTS entries to the right, then DOWNS items
# down.
menu() {
  xdotool key --window "$main" alt
  for _ in $(seq "$1"); do xdotool key Right; done
  xdotool key Down
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
}

save 2295 2000 1800 2100 1500 3500 ''
if wanted main || wanted pozadina; then
  start
  wanted main && shoot "$main" main
  if wanted pozadina; then
    menu 1 0 # Opcije > Odabir stanista
    shoot "$(other)" pozadina
  fi
  stop
fi

if wanted pomoc; then
  start
  menu 2 0 # Pomoc > Koriscenje
  shoot "$(other)" pomoc
  stop
fi

if wanted about; then
  start
  menu 2 1 # Pomoc > O Autoru
  shoot "$(other)" about
  stop
fi

if wanted basket; then
  start
  click 88 43 # Igraj se
  shoot "$(other)" basket
  stop
fi

# The need panel a few seconds on, when the percentages have left 100.
if wanted tall; then
  save 2295 2000 1800 2100 1500 6700 ''
  start
  sleep 4
  shoot "$main" tall
  stop
fi

if wanted freset; then
  save 2295 2000 1800 2100 1500 3500 tajna
  start
  menu 0 1 # Meni > Resetuj
  shoot "$(other)" freset
  stop
fi

if wanted rip; then
  save 50 2000 1800 2100 1500 3500 ''
  start
  shoot "$(other)" rip
  stop
fi

# The diary of a pet looked after for an hour and a half: a journal of its earlier session, each
# minute's needs falling at their own pace until the player's care (or the night) raises them.
if wanted diary; then
  save 2295 2000 1800 2100 1500 3500 ''
  awk 'BEGIN {
    print "0 start 1.0 2026-12-14T09:00:00Z"
    print "0 language sr"
    print "500 life named Zeka"
    split("glad sreca higijena zdravlje disciplina", name)
    split("2295 2295 2295 2295 2295", need)
    split("38 27 21 6 12", fall)
    care["fed"] = 1; care["played"] = 2; care["bathed"] = 3; care["treated"] = 4
    care["disciplined"] = 5
    split("14 fed|21 birthday 1|27 played|33 bathed|41 fed|48 disciplined|55 ill|58 treated|" \
          "66 asleep|67 awake|70 fed|77 played|84 bathed|89 stroked", events, "|")
    for (i in events) {
      split(events[i], e, " ")
      at[e[1]] = substr(events[i], length(e[1]) + 2)
    }
    for (minute = 1; minute <= 95; ++minute) {
      for (i = 1; i <= 5; ++i) need[i] = need[i] > fall[i] ? need[i] - fall[i] : 0
      if (minute >= 55 && minute < 58) need[4] = need[4] > 250 ? need[4] - 250 : 0
      if (minute in at) {
        split(at[minute], e, " ")
        printf "%d life %s\n", minute * 60000 - 30000, at[minute]
        if (e[1] in care) need[care[e[1]]] = 2295
      }
      printf "%d needs", minute * 60000
      for (i = 1; i <= 5; ++i) printf " %s %d", name[i], need[i]
      printf " godine %.2f tezina %d\n", minute / 20, 2 + minute / 20
    }
  }' > "$work/Zvrkotin.journal"
  start
  menu 1 1 # Opcije > Dnevnik
  shoot "$(other)" diary
  stop
  rm "$work/Zvrkotin.journal"
fi

if wanted naming; then
  : > "$work/Zvrkotin"
  start
  shoot "$main" naming
  stop
fi
