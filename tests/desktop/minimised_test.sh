#!/bin/bash
# A minimised pet lives on but lets the process sleep: its clock wakes about once a second
# instead of at each of the eleven or so instants a second at which the walking pet's timers
# fall due. Restored, the pet is back on time at once.
. "$(dirname "$0")/lib.sh"
desktop_start

# How often the game's threads went to sleep and were woken, in all.
wakeups() {
  cat /proc/"$game_pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum }'
}
# Wake-ups a second over SECONDS.
wakeup_rate() {
  local before
  before=$(wakeups)
  sleep "$1"
  echo $((($(wakeups) - before) / $1))
}

named_save Rex
game_start
main=$(window_named '^Rex$')
sleep 1
awake=$(wakeup_rate 4)
[ "$awake" -ge 4 ] || fail "the walking pet woke only $awake times a second"

xdotool windowminimize --sync "$main"
sleep 1
asleep=$(wakeup_rate 6)
[ "$asleep" -le 3 ] || fail "minimised, the game still woke $asleep times a second"

xdotool windowactivate --sync "$main"
sleep 1
back=$(wakeup_rate 4)
[ "$back" -ge 4 ] || fail "restored, the game woke only $back times a second"
screenshot restored

kill -TERM "$game_pid"
wait_end "$game_pid"
[ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status"
[ "$(save_line 12)" = Rex ] || fail "the save does not hold the pet"
echo "minimised: ok"
