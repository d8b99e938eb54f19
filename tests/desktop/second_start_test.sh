#!/usr/bin/env bash
# One game per save: a second start on the same save (the menu entry clicked twice) brings the
# running pet's window to the front and ends by itself; a game on another save runs beside it.
. "$(dirname "$0")/lib.sh"
desktop_start

mkdir -p alpha beta
(cd alpha && named_save Alpha)
(cd beta && named_save Beta)

cd alpha && game_start && cd ..
alpha_pid=$game_pid
alpha=$(window_named '^Alpha$')
cd beta && game_start && cd ..
beta_pid=$game_pid
beta=$(window_named '^Beta$')
sleep 1
[ "$(top_window)" = "$beta" ] || fail "the game on the other save did not open on top"

# The second start on alpha's save.
cd alpha
started=$SECONDS
game_start
wait_end "$game_pid" 5
cd ..
[ "$ended_status" -eq 0 ] || fail "the second start ended with status $ended_status"
(( SECONDS - started <= 3 )) || fail "the second start took $((SECONDS - started)) s to end"
grep -q "already running" "$WORK/game.log" || fail "the second start did not say why it ended"
kill -0 "$alpha_pid" 2> /dev/null || fail "the first game ended"
kill -0 "$beta_pid" 2> /dev/null || fail "the game on the other save ended"
for _ in $(seq 20); do
  [ "$(top_window)" = "$alpha" ] && break
  sleep 0.1
done
[ "$(top_window)" = "$alpha" ] || fail "the running pet's window did not come to the front"
[ "$(active_window)" = "$alpha" ] || fail "the running pet's window was not activated"

# The first game goes on saving its own pet.
kill -TERM "$alpha_pid" "$beta_pid"
wait_end "$alpha_pid"
wait_end "$beta_pid"
[ "$(save_line 12 alpha/Zvrkotin)" = Alpha ] || fail "the first game's save lost its pet"
[ "$(save_line 12 beta/Zvrkotin)" = Beta ] || fail "the other game's save lost its pet"
echo "second start: ok"
