#!/bin/bash
# The session manager's requests, over the real session protocol (a small manager on libSM,
# tests/desktop/tools/xsmp_manager.c): a checkpoint that commits the data saves the pet and the
# game plays on; a logout that another client calls off leaves the pet playing; a logout that
# goes through saves the pet and ends the game.
. "$(dirname "$0")/lib.sh"
manager=${ZVRKOTIN_TEST_SESSION_MANAGER:-}
[ -x "$manager" ] || fail "no test session manager (libsm-dev: scripts/install-deps.sh test)"
desktop_start

mkfifo "$WORK/manager.in"
"$manager" < "$WORK/manager.in" > "$WORK/manager.log" 2>&1 &
_pids="$! $_pids"
exec 4> "$WORK/manager.in"
within 10 test -s "$WORK/manager.log" || fail "the session manager did not start"
SESSION_MANAGER=$(head -n 1 "$WORK/manager.log")
export SESSION_MANAGER

# Waits until the manager has told of COUNT events matching the regular expression.
manager_told() {
  local count=$1 pattern=$2
  within 20 eval '[ "$(grep -c -E "$pattern" "$WORK/manager.log")" -ge "$count" ]' ||
    fail "the session manager did not tell /$pattern/ $count times: $(tail -n 5 "$WORK/manager.log")"
}
inode() {
  stat -c "%i %y" "$1/Zvrkotin"
}
# Whether the pet in FOLDER was saved since its save file had the inode BEFORE (a save replaces
# the file).
saved_since() {
  [ "$(inode "$1")" != "$2" ] && [ "$(save_line 12 "$1/Zvrkotin")" = "$3" ]
}

mkdir alfa beta
(cd alfa && named_save Alfa)
(cd beta && named_save Beta)
cd alfa && game_start && cd ..
alfa=$game_pid
window_named '^Alfa$' > /dev/null
manager_told 1 'registered'

# Checkpoints: the data committed, no interaction. A game that ended at the first could not
# answer the second.
for checkpoint in 1 2; do
  before=$(inode alfa)
  echo checkpoint >&4
  manager_told "$checkpoint" '^checkpoint done'
  saved_since alfa "$before" Alfa || fail "checkpoint $checkpoint did not save the pet"
  kill -0 "$alfa" 2> /dev/null || fail "the game ended at checkpoint $checkpoint"
done

# A second game whose save fails calls the logout off, and shows why; the first plays on.
cd beta && game_start && cd ..
beta=$game_pid
window_named '^Beta$' > /dev/null
manager_told 2 'registered'
rm beta/Zvrkotin && mkdir beta/Zvrkotin
echo logout >&4
manager_told 1 'interacted, canceling'
manager_told 1 '^logout canceled'
box=$(window_named '^Zvrkotin$')
screenshot logout-canceled
before=$(inode alfa)
echo checkpoint >&4
manager_told 3 '^checkpoint done'
saved_since alfa "$before" Alfa || fail "the first game did not play on after the canceled logout"
kill -0 "$beta" 2> /dev/null || fail "the game that could not save ended"

# The second game saves after all, and ends.
rmdir beta/Zvrkotin && : > beta/Zvrkotin
xdotool windowactivate --sync "$box" 2> /dev/null || true
keys Return                              # "Try again", the default
wait_end "$beta"
[ "$(save_line 12 beta/Zvrkotin)" = Beta ] || fail "the second game's retried save lost the pet"

# A logout that goes through: the pet is saved and the game ends.
before=$(inode alfa)
echo logout >&4
manager_told 1 '^logout: die'
wait_end "$alfa" 20
[ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status at the logout"
saved_since alfa "$before" Alfa || fail "the logout did not save the pet"
echo "session logout: ok"
