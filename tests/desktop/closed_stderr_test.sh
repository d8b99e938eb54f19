#!/usr/bin/env bash
# Started from a launcher that has gone, the game's standard error is a pipe that nobody reads.
# A failed checkpoint says so there, which must not end the game (SIGPIPE): the close still
# saves the pet.
. "$(dirname "$0")/lib.sh"
desktop_start
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

named_save Rex
"$GAME" >> "$WORK/game.log" 2> >(true) &
game_pid=$!
_pids="$game_pid $_pids"
window_named '^Rex$' > /dev/null
# A folder where the save should be: the checkpoint fails, and reports it on standard error.
rm Zvrkotin && mkdir Zvrkotin && touch ../before-checkpoint
checkpoint_failed() {
  [ -n "$(find . -maxdepth 0 -newer ../before-checkpoint)" ] &&
    ! ls -A | grep -q '^\.Zvrkotin\.saving'
}
within 90 checkpoint_failed || fail "no checkpoint was tried"
rmdir Zvrkotin
kill -0 "$game_pid" 2> /dev/null || fail "the game ended at the failed checkpoint"
kill -TERM "$game_pid"
wait_end "$game_pid"
[ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status"
[ "$(save_line 12)" = Rex ] || fail "the close did not save the pet"
echo "closed standard error: ok"
