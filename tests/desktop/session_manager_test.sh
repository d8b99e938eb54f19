#!/bin/bash
# Under a real X session manager (xsm): a checkpoint saves the pet and the game plays on; the
# session's end (a shutdown) saves it and ends the game. xsm starts the game from its startup
# file, as a desktop session starts its clients, and does both on signals of its own.
. "$(dirname "$0")/lib.sh"
command -v xsm > /dev/null && command -v iceauth > /dev/null ||
  fail "xsm or iceauth missing (scripts/install-deps.sh test)"
desktop_start

# xsm keeps its sessions and its ICE authority in the home folder.
export HOME="$WORK/home"
named_save Rex
cat > start-game.sh << START
#!/bin/sh
cd "$WORK/home" && exec "$GAME" >> "$WORK/game.log" 2>&1
START
chmod +x start-game.sh
echo "$WORK/home/start-game.sh" > .xsmstartup
xsm >> "$WORK/xsm.log" 2>&1 &
xsm=$!
_pids="$xsm $_pids"

main=$(window_named '^Rex$')
game=$(xdotool getwindowpid "$main")
[ -n "$game" ] || fail "the game's window names no process"
_pids="$game $_pids"

# Every save replaces the file: its inode and time tell a save happened.
inode() {
  stat -c "%i %y" Zvrkotin
}
saved_since() {
  [ "$(inode)" != "$1" ] && [ "$(save_line 12)" = Rex ]
}
running() {
  kill -0 "$game" 2> /dev/null && xwininfo -id "$main" 2> /dev/null | grep -q IsViewable
}

# Checkpoints: no interaction, the session goes on. A game that ended at the first could not
# answer the second.
for checkpoint in first second; do
  before=$(inode)
  kill -USR1 "$xsm"
  within 10 saved_since "$before" || fail "the $checkpoint checkpoint did not save the pet"
  running || fail "the game ended at the $checkpoint checkpoint"
done
screenshot after-checkpoint

before=$(inode)
kill -TERM "$xsm"                        # a shutdown: the pet is saved and the game ends
timeout 20 sh -c "while kill -0 $game 2> /dev/null; do sleep 0.1; done" ||
  fail "the game did not end at the session's end"
saved_since "$before" || fail "the session's end did not save the pet"
grep -q 'zvrkotin:' "$WORK/game.log" && fail "the game reported a problem"
echo "session manager: ok"
