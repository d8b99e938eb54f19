#!/usr/bin/env bash
# A blind player looks after the pet by keyboard alone, with the Orca screen reader beside the
# game: every action is confirmed as it starts and ends, the state is told on request, the need
# panel stays quiet unless a need crosses a level that matters, F10 walks the menus, Escape
# closes every other window, and after a reset and a death the focus waits in the name box.
#   voice_test.sh GAME WORKDIR
. "$(dirname "$0")/lib.sh"
orca_desktop_start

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
  within "${2:-45}" said_since_mark "$1" ||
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
expect_said_since_mark '^Zeka, 3 god\., 8 kg\. Nahranjen [0-9]+%, Srecan 100%, Higijena 100%, Zdravlje [0-9]+%, Disciplina 100%\. Bolestan\. Budan\.'


# F10 opens the first menu and the arrows walk the menus, and Orca follows them, also from a
# button: each menu by its name as it opens, then its items.
atspi focus Status 'push button'
expect_said '^Status collapsed push button'
mark
keys F10
expect_said_since_mark '^Meni\.$'
keys Right
expect_said_since_mark '^Opcije\.$'
keys Down
expect_said_since_mark '^Odabir stanista\.$'
keys Right
expect_said_since_mark '^Pomoc\.$'
keys Left
expect_said_since_mark '^Opcije\.$' 2
keys Escape Escape

# Each action is told as it starts and again as it ends, once each.
# Confirms an action: its start, then its end (if it has one), each said once.
confirmed() {
  local starts=$1 ends=${2:-} within_seconds=${3:-20}
  expect_said_since_mark "(^| )$starts\."
  [ -z "$ends" ] || expect_said_since_mark "(^| )$ends\." "$within_seconds"
  [ "$(since_mark | grep -cE "(^| )$starts\.")" -eq 1 ] ||
    fail "\"$starts\" was said more than once: $(since_mark | tr '\n' '|')"
  [ -z "$ends" ] || [ "$(since_mark | grep -cE "(^| )$ends\.")" -eq 1 ] ||
    fail "\"$ends\" was said more than once: $(since_mark | tr '\n' '|')"
}
mark
press_key Lecenje
confirmed 'Na lecenju' 'Izlecen je'
mark
press_key Nahrani
confirmed Jede 'Nahranjen je'
mark
press_key Kupanje
confirmed 'Kupa se' 'Okupan je'
mark
press_key Disciplina
confirmed 'Disciplinovan je'
mark
press_key Zeka
confirmed 'Pomazen je'

# Escape closes a secondary window, as its close button does.
escape_closes() {
  local window
  window=$(window_named "$1")
  keys Escape
  wait_gone "$window" "$2"
}
# In bed for a minute; meanwhile help and about open from the keyboard, read whole, and close by
# Escape.
mark
press_key Krevet
expect_said_since_mark '(^| )Zaspao je\.'
asleep_mark=$mark
xdotool windowactivate --sync "$main"
mark
atspi press Koriscenje 'menu item'
escape_closes '^Pomoc$' 'help'
xdotool windowactivate --sync "$main"
mark
atspi press 'O Autoru' 'menu item'
for line in 'Autor: Vedun' 'Kod i' 'E-mail' 'Web'; do expect_said_since_mark "$line"; done
escape_closes '^O autoru$' 'about'
mark=$asleep_mark
# The bed lasts a minute from the press, however quickly help and about went by.
confirmed 'Zaspao je' 'Probudio se' 75
xdotool windowactivate --sync "$main"
keys F10 Right Down Return
escape_closes '^Staniste$' 'the habitat chooser'
xdotool windowactivate --sync "$main"
press_key 'Igraj se'
escape_closes '^Basket$' 'the mini-game'
atspi wait Nahrani 'push button'

# The need panel open for a minute of idle play: no chatter, and the bars, if heard at all, by
# their needs' names. (A real minute: the game has no faster clock.)
press_key Status
atspi wait 'Nahranjen:' 'progress bar'
mark
sleep 60
chatter=$(since_mark | grep -vE '^Status (expanded|collapsed)? ?push button' || true)
[ "$(echo -n "$chatter" | grep -c .)" -lt 6 ] || fail "the idle pet chattered: $(echo "$chatter" | tr '\n' '|')"
! echo "$chatter" | grep -E 'Progress bar|percent' || fail "a bar was heard without its need"

# A reset by its password brings the naming entry with the focus in the name box, its text
# selected, so that typing names the newborn.
name_box_focused() {
  focused text 'Ime ljubimca i sifra:'
}
xdotool windowactivate --sync "$main"
keys alt+m r
atspi wait Sifra 'password text'
type_text tajna
keys Return
within 10 name_box_focused || fail "after the reset the focus is not in the name box"
mark
type_text Mali
keys Tab
type_text tajna2
keys Return
window_named '^Mali$' > /dev/null
expect_said_since_mark '(^| )Ime mu je Mali\.'
# Once the newborn is named the reset is offered again, and Escape cancels it.
keys alt+m r
escape_closes '^Potvrda$' 'the reset window'
kill -TERM "$game_pid"
wait_end "$game_pid"

# A hungry and unhappy pet in the tall window: its fed bar is told as it falls below the
# attention sign's level, by name, and then the pet leaves home. Escape closes the death notice
# and the focus waits in the name box.
pet_save 720 130 2295 2295 2295 6700 ''
mark
game_start
main=$(window_of "$game_pid")
expect_said_since_mark '(^| )Nahranjen: 30%' 20
expect_said_since_mark 'Zeka vas je napustio u 3 god\. jer je bio nesrecan' 30
notice=$(window_named '^ $')
keys Escape
wait_gone "$notice" 'the death notice'
within 10 name_box_focused || fail "after the death the focus is not in the name box"
mark
type_text Treci
keys Return
expect_said_since_mark '(^| )Ime mu je Treci\.'
echo "--- what Orca said:"
spoken | grep -vE '^(Screen reader on|Screen reader off)\.$'
echo "voice: all checks passed"
