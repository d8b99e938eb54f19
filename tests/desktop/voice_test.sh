#!/usr/bin/env bash
# A blind player looks after the pet by keyboard alone, with the Orca screen reader beside the
# game: every action is confirmed as it starts and ends, the state is told on request, the need
# panel stays quiet unless a need crosses a level that matters, F10 walks the menus, Escape
# closes every other window, and after a reset and a death the focus waits in the name box.
#   voice_test.sh GAME WORKDIR
. "$(dirname "$0")/lib.sh"
own_session_bus

desktop_start
accessibility_start
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local"
orca_start

# Everything Orca says from now on: the utterances since the mark, counted or matched.
mark() {
  mark=$(spoken | wc -l)
}
since_mark() {
  spoken | tail -n +$((mark + 1))
}
said_since_mark() {
  [ "$(since_mark | grep -cE "$1")" -ge "${2:-1}" ]
}
expect_said_since_mark() {
  within "${2:-15}" said_since_mark "$1" ||
    fail "Orca did not say /$1/; since the mark it said: $(since_mark | tr '\n' '|')"
}
# Moves the focus to a button as a screen reader's object navigation does, and presses Space.
press_key() {
  atspi focus "$1" 'push button'
  keys space
}
# Whether the object of that role and name has the keyboard focus.
focused() {
  atspi tree | awk -F'\t' -v role="$1" -v name="$2" '$2 == role && $3 == name && $4 ~ /focused/ { found = 1 }
                                                      END { exit !found }'
}

# Zeka, named with a password, is ill (health 450) but otherwise well, in the short window.
pet_save 1600 2295 2295 450 2295 3500 tajna
game_start
main=$(window_of "$game_pid")
atspi wait Nahrani 'push button'

mark
keys F1
expect_said_since_mark '^Zeka, 3 god\., 8 kg\. Nahranjen [0-9]+%, Srecan 100%, Higijena 100%, Zdravlje 2[0-9]%, Disciplina 100%\. Bolestan\. Budan\.'

atspi focus Status 'push button'
sleep 2
echo ---f10 >> $WORK/orca.log
keys F10
sleep 2
keys Right
sleep 2
keys Down
sleep 2
spoken | tail -n 8
