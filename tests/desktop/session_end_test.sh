#!/usr/bin/env bash
# The end of a session is a normal close: SIGTERM (a logout, a shutdown), SIGHUP (a closed
# terminal), SIGINT (Ctrl+C) and SIGQUIT (the terminal's quit key) each save the play since the start, which the next start loads.
. "$(dirname "$0")/lib.sh"
desktop_start

for signal in TERM HUP INT QUIT; do
  rm -f Zvrkotin && : > Zvrkotin
  game_start
  window=$(window_of "$game_pid")
  click "$window" 120 91                 # the name box
  keys ctrl+a
  type_text "Rex $signal"
  keys Return                            # Enter clicks OK
  window_named "^Rex $signal\$" > /dev/null
  click "$window" 116 187                # "Status": the need panel opens, the window grows tall
  sleep 1
  kill -s "$signal" "$game_pid"
  wait_end "$game_pid"
  [ "$ended_status" -eq 0 ] || fail "SIG$signal: the game ended with status $ended_status"
  [ "$(save_line 12)" = "Rex $signal" ] || fail "SIG$signal: the save does not hold the name"
  [ "$(save_line 9)" = False ] || fail "SIG$signal: the save still holds the naming entry"
  [ "$(save_line 14)" = " 6700 " ] || fail "SIG$signal: the tall window was not saved"

  # The next start loads that pet, tall.
  game_start
  window=$(window_named "^Rex $signal\$")
  geometry "$window"
  [ "$HEIGHT" -gt 300 ] || fail "SIG$signal: the next start is not tall ($HEIGHT pixels)"
  kill -TERM "$game_pid"
  wait_end "$game_pid"
done
echo "session end: ok"
