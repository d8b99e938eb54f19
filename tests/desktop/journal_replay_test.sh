#!/bin/bash
# A session of random play in the real window replays, from its journal alone, to the very save
# the game wrote at its close, byte for byte; the password typed at the naming is nowhere in the
# journal. The play lasts PLAY_SECONDS (60 by default; scripts/soak-window.sh-like runs may set
# an hour), with random clicks on the pet's window and the mini-game's, and random keys.
. "$(dirname "$0")/lib.sh"
desktop_start
DRIVER="$(dirname "$GAME")/zvrkotin-script"
PASSWORD='Tajna-S1fra!'
PLAY_SECONDS=${PLAY_SECONDS:-60}
RANDOM=${SEED:-$$}
echo "seed $RANDOM" > "$WORK/seed"

: > Zvrkotin
game_start
main=$(window_named '^Zvrkotin by Vedun$')
type_text Dino
keys Tab
type_text "$PASSWORD"
keys Return
window_named '^Dino$' > /dev/null
grep -q '^[0-9]* life named Dino$' Zvrkotin.journal || fail "the naming is not in the journal"

# Random play: clicks anywhere in the pet's client area (its buttons, the pet, the scenery, the
# status panel when open), in the mini-game's window while it is open, and the keys that act
# (Tab to move the focus, Space and Enter to press). No menu: it could close or reset the pet.
end=$((SECONDS + PLAY_SECONDS))
actions=0
while [ "$SECONDS" -lt "$end" ]; do
  kill -0 "$game_pid" 2> /dev/null || fail "the game ended during play"
  case $((RANDOM % 6)) in
    0 | 1 | 2) click "$main" $((RANDOM % 234)) $((20 + RANDOM % 180)) ;;
    3)
      basket=$(xdotool search --onlyvisible --name '^Basket$' 2> /dev/null | head -n 1) || true
      if [ -n "$basket" ]; then
        geometry "$basket"
        click "$basket" $((RANDOM % WIDTH)) $((RANDOM % HEIGHT))
      else
        click "$main" $((168 + RANDOM % 60)) $((118 + RANDOM % 60))  # the pet
      fi
      ;;
    4) keys Tab ;;
    5) keys $([ $((RANDOM % 2)) = 0 ] && echo space || echo Return) ;;
  esac
  actions=$((actions + 1))
done
inputs=$(grep -cE '^[0-9]+ (click|type|secret) ' Zvrkotin.journal || true)
echo "$actions random actions, $inputs inputs in the journal"
[ "$inputs" -ge 10 ] || fail "only $inputs inputs reached the journal"

# The desktop session ends: the signal closes the pet as the menu's Zatvori does.
kill -TERM "$game_pid"
wait_end "$game_pid" 20
[ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status"
grep -q '^[0-9]* close pet$' Zvrkotin.journal || fail "the close is not in the journal"

grep -qF "$PASSWORD" Zvrkotin.journal && fail "the password is in the journal"
grep -q ' type pet.passwd' Zvrkotin.journal && fail "the password box's text is in the journal"
grep -q '^[0-9]* hash \$argon2id\$' Zvrkotin.journal || fail "the naming's hash is not in the journal"

mkdir -p "$WORK/replay"
cd "$WORK/replay"
status=0
"$DRIVER" --replay "$WORK/home/Zvrkotin.journal" > "$WORK/replay.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$WORK/replay.out" >&2; fail "the replay ended with status $status"; }
if ! cmp "$WORK/home/Zvrkotin" Zvrkotin; then
  diff <(tr -d '\r' < "$WORK/home/Zvrkotin") <(tr -d '\r' < Zvrkotin) >&2 || true
  fail "the replayed save differs from the game's"
fi
echo "journal replay: ok ($(wc -l < "$WORK/home/Zvrkotin.journal") journal lines)"
