#!/bin/bash
# At the first start the name box holds the design name with all of it selected: what the player
# types replaces it.
. "$(dirname "$0")/lib.sh"
desktop_start

: > Zvrkotin
game_start
main=$(window_named '^Zvrkotin by Vedun$')
type_text Ab
keys Tab
type_text tajna
keys Return
window_named '^Ab$' > /dev/null
keys alt+F4
wait_end "$game_pid"
[ "$(save_line 12)" = Ab ] || fail "the pet was saved as \"$(save_line 12)\", not Ab"
echo "first name: ok"
