#!/bin/bash
# A journal never stands in the game's way: one at its cap loses its oldest lives and the game
# plays on; one that cannot be written (a full disk, a folder in its place, a read-only file) is
# told once on standard error, and the game plays and saves as ever.
. "$(dirname "$0")/lib.sh"
desktop_start
CAP=$((5 * 1024 * 1024))

# The game plays: Status opens the need panel (the window grows), and the close saves it tall.
plays() {
  local what=$1 main
  named_save Rex
  : > "$WORK/game.log"
  game_start
  main=$(window_named '^Rex$')
  geometry "$main"
  click "$main" 116 187        # Status
  wait_height "$main" $((HEIGHT + 207)) "$what: the need panel"
  kill -TERM "$game_pid"
  wait_end "$game_pid" 20
  [ "$ended_status" -eq 0 ] || fail "$what: the game ended with status $ended_status"
  [ "$(save_line 14)" = " 6700 " ] || fail "$what: the save holds a height of '$(save_line 14)'"
}

# Old lives of about 100 kB each, 7 MB in all, and an entry cut by a crash at the end.
awk 'BEGIN {
  for (life = 1; life <= 70; ++life) {
    printf "0 start 1.0 2026-01-01T00:00:00Z\n10 life named Old%d\n", life
    for (i = 0; i < 4000; ++i) printf "%d click pet.Command1\n", 20 + i
  }
  printf "99 click pet.Comm"
}' > Zvrkotin.journal
plays "a journal over its cap"
size=$(stat -c %s Zvrkotin.journal)
[ "$size" -le $((CAP + 100000)) ] || fail "the journal kept $size bytes, over its cap"
[ "$size" -ge $((CAP - 200000)) ] || fail "the journal kept only $size bytes"
head -n 1 Zvrkotin.journal | grep -q '^10 life named Old' ||
  fail "the journal does not begin with a whole life: $(head -n 1 Zvrkotin.journal)"
grep -q 'pet.Comm$' Zvrkotin.journal && fail "the entry cut by a crash stayed"
tail -n 1 Zvrkotin.journal | grep -q '^[0-9]* close pet$' || fail "this session was not added"
grep -q 'journal' "$WORK/game.log" && fail "a journal at its cap was reported: $(cat "$WORK/game.log")"

told_once() {
  local count
  count=$(grep -c 'journal' "$WORK/game.log" || true)
  [ "$count" -eq 1 ] || fail "$1: the journal's failure was told $count times"
}

rm Zvrkotin.journal
ln -s /dev/full Zvrkotin.journal
plays "a full disk"
told_once "a full disk"
grep -q 'No space left' "$WORK/game.log" || fail "a full disk was not named: $(cat "$WORK/game.log")"

rm Zvrkotin.journal
mkdir Zvrkotin.journal
plays "a folder in the journal's place"
told_once "a folder in the journal's place"
rmdir Zvrkotin.journal

# Root writes to a read-only file regardless; a player does not.
if [ "$(id -u)" -ne 0 ]; then
  : > Zvrkotin.journal
  chmod 444 Zvrkotin.journal
  plays "a read-only journal"
  told_once "a read-only journal"
fi
echo "journal limits: ok"
