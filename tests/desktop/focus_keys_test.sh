#!/bin/bash
# A key meant for a button that hides or is disabled by its own action runs nothing else: the
# focus waits on the window and comes back to the button when it is there again.
. "$(dirname "$0")/lib.sh"
desktop_start

pet_save 2295 2000 1800 2100 1500 3500 ''
game_start
main=$(window_of "$game_pid")
sleep 0.5
geometry "$main"
short=$HEIGHT
tall=$((short + 207)) # 6600 twips instead of 3500

# Space on "Nahrani" starts the meal, which disables every action button: a second Space feeds
# nobody and opens nothing.
keys Tab
keys space
sleep 0.5
keys space
sleep 0.5
geometry "$main"
[ "$HEIGHT" -eq "$short" ] || fail "the second Space on Nahrani opened the need panel"

# When the meal is over (5.3 s), the focus is back on "Nahrani"; four Tabs on, past the other
# buttons above the scene, is "Status" ("Lecenje" is disabled).
sleep 5.5
keys Tab Tab Tab Tab
keys space
wait_height "$main" "$tall" "the window opened by Status"
# "Status" hid while the panel slid open; Enter goes to it again, not on to "Disciplina".
keys Return
wait_height "$main" "$short" "the window after Enter on Status"

keys alt+F4
wait_end "$game_pid"
[ "$(save_line 5)" -le 1500 ] || fail "Enter disciplined the pet: discipline $(save_line 5)"
echo "focus keys: ok"
