#!/usr/bin/env bash
# Whatever a player pastes into the naming entry leaves a save that the next start loads: a name
# copied as a whole line with its line break keeps its first line, control characters go, and a
# paste far too long keeps as much as a name can hold.
. "$(dirname "$0")/lib.sh"
desktop_start

paste() {
  printf "$1" | xclip -selection clipboard
  keys ctrl+a ctrl+v
}

# Names the new pet by pasting, with a password pasted too, and closes the game by SIGTERM.
name_by_paste() {
  local name=$1 password=$2
  rm -f Zvrkotin && : > Zvrkotin
  game_start
  window=$(window_of "$game_pid")
  click "$window" 120 91          # the name box
  paste "$name"
  keys Tab                        # the password box
  paste "$password"
  keys Return
  sleep 0.5
  kill -TERM "$game_pid"
  wait_end "$game_pid"
  [ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status"
}

# The next start must load what was saved.
loads() {
  game_start
  window_named "$1" > /dev/null
  kill -TERM "$game_pid"
  wait_end "$game_pid"
}

name_by_paste 'Rex\r\nTrue\n' 'tajna\n'
[ "$(save_line 12)" = Rex ] || fail "a pasted line break reached the name: '$(save_line 12)'"
[ "$(wc -l < Zvrkotin)" -eq 16 ] || fail "the save does not hold one block of 16 lines"
case "$(save_line 15)" in '$argon2id$'*) ;; *) fail "the pasted password was not kept as a hash" ;; esac
loads '^Rex$'

name_by_paste 'A\tB\033C  ' ''
[ "$(save_line 12)" = 'ABC  ' ] || fail "control characters reached the name: '$(save_line 12)'"
loads '^ABC  $'

long=$(head -c 5000 /dev/zero | tr '\0' 'x')
name_by_paste "$long" "$long"
saved=$(save_line 12)
[ "${#saved}" -eq 255 ] || fail "a 5000-character paste saved ${#saved} characters"
loads '^xxxxxxxxxx'
echo "pasted names: ok"
