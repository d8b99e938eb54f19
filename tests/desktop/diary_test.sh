#!/usr/bin/env bash
# The diary as a screen reader reads it: a short play in the real game (naming, feeding,
# discipline), then Opcije -> Dnevnik from the keyboard. The diary's text summary, read over the
# accessibility bus, lists the life's events that the journal recorded, in order and at their
# minutes; once the journal holds a minute's needs, the diary has its readings; in English, the
# same events in English; Escape closes it.
#   diary_test.sh GAME WORKDIR
. "$(dirname "$0")/lib.sh"
own_session_bus
desktop_start
accessibility_start

# The diary's text summary as the bus gives its label: one line, the summary's lines joined by
# blanks. The label is the one that holds the line of the first need, named NEED.
summary() {
  atspi tree | awk -F'\t' -v need="$1: " '$2 == "label" && index($3, need) { print $3; exit }'
}
# The journal's life events in the diary's words (LANGUAGE sr or en), numbered, at the minute of
# the life each happened in: "1. 0:00 dobio ime Dino; 2. 0:00 nahranjen".
journal_events() {
  awk -v language="$1" '
    BEGIN {
      split("named fed played bathed asleep awake treated disciplined stroked ill birthday died reset", keys)
      split("dobio ime|nahranjen|igrao se|okupan|zaspao|probudio se|lecen|disciplinovan|pomazen|razboleo se|rodjendan|uginuo|resetovan", sr, "|")
      split("named|fed|played|bathed|fell asleep|woke up|treated|taught|stroked|fell ill|birthday|died|reset", en, "|")
      for (i in keys) word[keys[i]] = language == "en" ? en[i] : sr[i]
    }
    $2 == "life" {
      if ($3 == "named") { born = $1; n = 0; list = "" }
      minutes = int(($1 - born) / 60000)
      what = word[$3]
      for (i = 4; i <= NF; ++i) what = what " " $i
      list = list (n ? "; " : "") sprintf("%d. %d:%02d %s", ++n, minutes / 60, minutes % 60, what)
    }
    END { print list }' Zvrkotin.journal
}
holds_events() {
  local expected
  expected="$2: $(journal_events "$3")."
  summary "$1" | grep -qF "$expected"
}
expect_events() {
  within 20 holds_events "$@" ||
    fail "the diary does not list the journal's events \"$(journal_events "$3")\"; it reads: $(summary "$1")"
}
open_diary() {
  xdotool windowactivate --sync "$main"
  menu_command 1 1 # Opcije > Dnevnik
}
enabled() {
  atspi tree | awk -F'\t' -v name="$1" '$2 == "push button" && $3 == name && $4 ~ /enabled/ { found = 1 }
                                         END { exit !found }'
}

: > Zvrkotin
game_start
main=$(window_named '^Zvrkotin by Vedun$')
type_text Dino
keys Return
window_named '^Dino$' > /dev/null
atspi press Nahrani 'push button'
within 20 grep -q ' life fed$' Zvrkotin.journal || fail "the feeding is not in the journal"
within 30 enabled Disciplina || fail "the actions did not come back after the meal"
atspi press Disciplina 'push button'
within 20 grep -q ' life disciplined$' Zvrkotin.journal || fail "the discipline is not in the journal"

# Before the first minute's reading the diary says it has none, and lists the events.
open_diary
window_named '^Dnevnik$' > /dev/null
expect_events Nahranjen Dogadjaji sr
[ "$(journal_events sr | grep -o '; ' | wc -l)" -ge 2 ] ||
  fail "the journal holds too few events: $(journal_events sr)"
summary Nahranjen | grep -qF 'Dnevnik jos nema merenja' ||
  fail "the diary claims readings before the journal has any: $(summary Nahranjen)"
for need in Nahranjen Srecan Higijena Zdravlje Disciplina; do
  summary Nahranjen | grep -qE "$need: najmanje [0-9]+ %, sada [0-9]+ %\." ||
    fail "the diary says nothing of $need: $(summary Nahranjen)"
done

# A minute on, the journal has the needs; the diary, opened again, reads them.
within 100 grep -q ' needs glad ' Zvrkotin.journal || fail "no needs in the journal after a minute"
open_diary
has_readings() { ! summary Nahranjen | grep -qF 'Dnevnik jos nema merenja'; }
within 20 has_readings || fail "the diary has no readings once the journal has: $(summary Nahranjen)"
expect_events Nahranjen Dogadjaji sr

# In English: the language switched from the menu bar, the diary opened again from the menu.
xdotool windowactivate --sync "$main"
keys alt+e
window_named '^Dino$' > /dev/null
open_diary
diary=$(window_named '^Diary$')
expect_events Fed Events en
screenshot diary
# Escape closes it, as it closes the game's other windows.
xdotool windowactivate --sync "$diary"
keys Escape
wait_gone "$diary" "the diary, on Escape"
kill "$game_pid"
wait_end "$game_pid"
echo "diary: ok"
