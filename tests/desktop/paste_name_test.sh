#!/usr/bin/env bash
# Whatever a player pastes into the naming entry leaves a save that the next start loads: a name
# copied as a whole line with its line break keeps its first line, control characters go (those
# that turn the direction of the text too), and a paste far too long keeps as much as a name can
# hold: 255 characters, however many bytes each takes.
. "$(dirname "$0")/lib.sh"
desktop_start

paste() {
  printf "$1" | xclip -selection clipboard
  keys ctrl+a ctrl+v
}

# Whether the pet's window is titled exactly TEXT (its name, once named).
titled() {
  [ "$(xdotool getwindowname "$window" 2> /dev/null)" = "$1" ]
}

# Names the new pet by pasting NAME, with PASSWORD pasted too, waits until the window takes the
# name KEPT, and closes the game by SIGTERM.
name_by_paste() {
  local name=$1 password=$2 kept=$3
  rm -f Zvrkotin && : > Zvrkotin
  game_start
  window=$(window_of "$game_pid")
  click "$window" 120 91          # the name box
  paste "$name"
  keys Tab                        # the password box
  paste "$password"
  keys Return
  within 20 titled "$kept" ||
    fail "the pet was not named '$kept': the window is titled '$(xdotool getwindowname "$window")'"
  kill -TERM "$game_pid"
  wait_end "$game_pid"
  [ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status"
  [ "$(save_line 12)" = "$kept" ] || fail "the name was saved as '$(save_line 12)', not '$kept'"
}

# The next start must load what was saved.
loads() {
  game_start
  window=$(window_of "$game_pid")
  within 20 titled "$1" || fail "the saved pet did not load as '$1'"
  kill -TERM "$game_pid"
  wait_end "$game_pid"
}

name_by_paste 'Rex\r\nTrue\n' 'tajna\n' Rex
[ "$(wc -l < Zvrkotin)" -eq 16 ] || fail "the save does not hold one block of 16 lines"
case "$(save_line 15)" in '$argon2id$'*) ;; *) fail "the pasted password was not kept as a hash" ;; esac
loads Rex

name_by_paste 'A\tB\033C  ' '' 'ABC  '
loads 'ABC  '

# A right-to-left override (U+202E) and a left-to-right isolate (U+2066).
name_by_paste 'Dino\342\200\256\342\201\246Rex' '' DinoRex
loads DinoRex

long=$(head -c 5000 /dev/zero | tr '\0' 'x')
name_by_paste "$long" "$long" "${long:0:255}"
loads "${long:0:255}"

# 300 c with caron, two bytes each: 255 characters are 510 bytes.
wide=$(printf '\304\215%.0s' $(seq 300))
kept=$(printf '\304\215%.0s' $(seq 255))
name_by_paste "$wide" "$wide" "$kept"
[ "$(save_line 12 | wc -c)" -eq 511 ] || fail "255 two-byte characters were not saved as 510 bytes"
loads "$kept"
echo "pasted names: ok"
