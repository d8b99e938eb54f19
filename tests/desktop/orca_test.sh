#!/usr/bin/env bash
# What a blind player hears: the real game with the Orca screen reader on a virtual desktop, and
# what Orca says (its speech, from its debug log) while the player feeds the pet, the pet falls
# ill, dies, and the player names the newborn and resets it. The speech is printed at the end.
#   orca_test.sh GAME WORKDIR
. "$(dirname "$0")/lib.sh"
orca_desktop_start

# Rex, named with a password, is unhappy and dirty: the dirt makes it ill within seconds, and it
# leaves home when its happiness runs out, about nine seconds after the start.
printf '%s\n' 2295 110 10 510 2295 1 3 False False False False Rex False 3600 tajna 0 > Zvrkotin
game_start
window_of "$game_pid" > /dev/null
atspi wait Nahrani 'push button'

# Feeding, from the keyboard.
atspi focus Nahrani 'push button'
expect_said '^Nahrani push button'
keys space
expect_said 'Paznja: ljubimcu nesto treba'
expect_said 'Ljubimac je bolestan'
# The need panel is closed: its bars are never heard.
[ "$(count_said 'percent|Progress bar')" -eq 0 ] ||
  fail "Orca read out hidden bars: $(spoken | grep -E 'percent|Progress bar' | head -n 3)"

# The death notice is read out as it shows, with its cause and age.
expect_said 'Rex vas je napustio u 1 god\. jer je bio nesrecan'
sleep 1
keys alt+F4
expect_said 'Jos 30 sekundi za ime i sifru'
[ "$(count_said 'sekundi za ime')" -eq 1 ] || fail "the countdown is told more than once a time"

# The newborn is named, then reset: a wrong password first, then the right one.
atspi focus 'Ime ljubimca i sifra:' text
keys ctrl+a
type_text Mali
keys Tab
type_text tajna2
keys Return
atspi wait Mali frame
atspi press Resetuj 'menu item'
expect_said 'Potvrda'
atspi wait Sifra 'password text'
type_text pogresno
keys Return
expect_said 'Uneli ste pogresnu sifru'
type_text tajna2
keys Return
within 15 said 'sekundi za ime' 2 && [ "$(count_said 'sekundi za ime')" -eq 2 ] || fail "the countdown of the reset was not told once"

echo "--- what Orca said:"
spoken | grep -vE '^(Screen reader on|Screen reader off)\.$'
echo "orca: all checks passed"
