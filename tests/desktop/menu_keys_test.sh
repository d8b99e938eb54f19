#!/bin/bash
# Every menu command is reached from the keyboard: F10 and the arrows, Alt with an entry's
# letter and then an item's letter; leaving the menus by Escape leaves nothing behind that the
# next keys would act on.
. "$(dirname "$0")/lib.sh"
desktop_start

pet_save 1000 2000 1800 2100 1500 3500 tajna
game_start
main=$(window_of "$game_pid")

# F10 opens "Meni"; the arrows go down to "Resetuj".
keys F10 Down Down Return
reset=$(window_named '^Potvrda$')
keys alt+F4
wait_gone "$reset" "the reset window"

# Alt+P opens "Pomoc", K picks "Koriscenje".
xdotool windowactivate --sync "$main"
keys alt+p
keys k
help=$(window_named '^Pomoc$')
keys alt+F4
wait_gone "$help" "the help window"

# Out of the menus by Escape, Tab goes to the first button, "Nahrani", and Space feeds the pet.
xdotool windowactivate --sync "$main"
keys F10
keys Escape Escape
keys Tab
keys space
keys alt+F4
wait_end "$game_pid"
fed=$(save_line 1)
[ "$fed" -gt 1050 ] || fail "the keys after the menus did not feed the pet: fed $fed"
echo "menu keys: ok"
