#!/usr/bin/env bash
# What a blind player gets: the real game on a desktop with a screen reader's accessibility bus
# (AT-SPI), its windows read and its news heard through atspi.py, as a screen reader does.
#   accessibility_test.sh GAME WORKDIR
. "$(dirname "$0")/lib.sh"
own_session_bus

# A save block: the five needs, age, weight, the naming entry hidden, the name, the attention
# sign, the short window, the password in clear (as older versions kept it) and the high score.
save() {
  printf '%s\n' "$1" "$2" "$3" "$4" "$5" "$6" "$7" False False False False Rex False 3600 tajna 0 \
    > Zvrkotin
}

# The game's events as they are heard (atspi.py listen), from before the game starts.
listener=""
listen() {
  [ -z "$listener" ] || kill "$listener"
  : > "$WORK/events.log"
  $ATSPI listen "$WORK/events.log" &
  listener=$!
  _pids="$listener $_pids"
  within 10 grep -q listening "$WORK/events.log" || fail "the listener did not start"
}
mark() {
  mark=$(wc -l < "$WORK/events.log")
}
heard_since_mark() {
  tail -n +$((mark + 1)) "$WORK/events.log"
}
# News is what the game tells without being asked: a notification that shows, named by it.
news_since_mark() {
  heard_since_mark | awk -F'\t' '$2 == "object:state-changed:showing" && $3 == "notification" &&
                                 $5 == 1 { print $4 }'
}
# Whether news (an extended regular expression) was heard since the mark, at least COUNT times.
told() {
  [ "$(news_since_mark | grep -cE "$1")" -ge "${2:-1}" ]
}
expect_news() {
  within 10 told "$1" || fail "not told /$1/; told since: $(news_since_mark | tr '\n' '|')"
}

# The tree, one object a line: DEPTH ROLE NAME STATES X,Y,W,H VALUE TEXT.
read_tree() {
  atspi tree > "$WORK/tree.txt" || fail "the tree could not be read"
}
# Lines of the tree whose role and name match (extended regular expressions, whole fields).
objects() {
  awk -F'\t' -v role="^($1)\$" -v name="^($2)\$" '$2 ~ role && $3 ~ name' "$WORK/tree.txt"
}
has() {
  [ -n "$(objects "$1" "$2")" ] || fail "no $1 named /$2/ in the tree"
}
# Reads the tree again and tells whether it holds a ROLE named NAME; for waiting on a change.
tree_has() {
  read_tree
  [ -n "$(objects "$1" "$2")" ]
}
# The objects of the tree that are showing but lie outside their window.
showing_outside() {
  awk -F'\t' '
    $1 == 1 { split($5, w, ",") }
    $1 >= 3 && $4 ~ /showing/ && $2 != "menu item" {
      split($5, e, ",")
      if (e[1] + e[3] <= w[1] || e[1] >= w[1] + w[3] || e[2] + e[4] <= w[2] || e[2] >= w[2] + w[4])
        print
    }' "$WORK/tree.txt"
}
# Every control a player can use or read is named, and nothing shows outside its window: the
# picture store, the need panel of the short window and the decoration are not in the tree.
check_tree() {
  local unnamed outside decoration
  unnamed=$(awk -F'\t' '$2 ~ /^(push button|text|password text|progress bar|image)$/ &&
                        $4 ~ /showing/ && $3 == ""' "$WORK/tree.txt")
  [ -z "$unnamed" ] || fail "nameless: $unnamed"
  outside=$(showing_outside)
  [ -z "$outside" ] || fail "showing outside its window: $outside"
  decoration=$(awk -F'\t' '$1 >= 3 && $2 == "filler"' "$WORK/tree.txt")
  [ -z "$decoration" ] || fail "decoration in the tree: $decoration"
}
# The names of a window's objects of a role, in the tree's order.
names_in() {
  awk -F'\t' -v window="$1" -v role="$2" '
    $1 == 1 { inside = ($3 == window) }
    inside && $2 == role { print $3 }' "$WORK/tree.txt"
}

desktop_start
accessibility_start

# --- A named pet in the short window: every need at a whole percent's edge, so that each first
# tick of a need timer crosses into the next whole percent.
save 1159 1159 1159 1159 2295 1 3
listen
game_start
window_of "$game_pid" > /dev/null
atspi wait Rex frame
read_tree
has frame Rex
check_tree
[ -z "$(objects 'progress bar' '.*')" ] || fail "need bars in the tree of the short window"
objects 'push button' Status | grep -q collapsed || fail "Status is not collapsed"
has 'push button' 'Nahrani|Igraj se|Kupanje|Krevet|Lecenje|Disciplina'

# While the panel is closed the bars say nothing, from the start: in six seconds each need has
# crossed a whole percent.
sleep 6
grep 'progress bar' "$WORK/events.log" && fail "a hidden bar spoke"

# Open, they are named by their needs, and keep quiet while no need crosses a level that matters
# (each is at half).
atspi press Status
# The panel slides open, "Status" riding down with the window's lower edge.
panel_open() {
  tree_has 'progress bar' 'Nahranjen:' && [ -z "$(showing_outside)" ]
}
within 5 panel_open || fail "the need panel did not open whole: $(showing_outside)"
check_tree
for need in Nahranjen: Srecan: Higijena: Zdravlje: Disciplina:; do has 'progress bar' "$need"; done
objects 'push button' Status | grep -q expanded || fail "Status is not expanded"
objects 'progress bar' 'Nahranjen:' | awk -F'\t' '{ exit !($6 == int($6) && $6 >= 40 && $6 <= 51) }' ||
  fail "the fed bar's value is not its whole percent: $(objects 'progress bar' 'Nahranjen:')"
bar_values() {
  grep -P '^[\d.]+\t[^\t]*accessible-value\tprogress bar\t' "$WORK/events.log"
}
sleep 6
bar_values && fail "a bar in the open panel spoke of a change that does not matter"

# In English the bars, the habitats and the news follow the language.
atspi press English 'menu item'
within 5 tree_has 'progress bar' 'Hunger:' || fail "the bars did not take English names"
for need in Hunger: Happiness: Hygiene: Health: Discipline:; do has 'progress bar' "$need"; done
atspi press 'Choose habitat' 'menu item'
atspi wait 'A meadow under a clear sky' 'push button'
read_tree
has dialog Habitat
[ "$(names_in Habitat 'push button' | sort -u | wc -l)" -eq 4 ] ||
  fail "the habitats are not four names: $(names_in Habitat 'push button' | tr '\n' '|')"
atspi press Srpski 'menu item'
within 5 tree_has dialog Staniste || fail "the habitat window did not take its Serbian title"
[ "$(names_in Staniste 'push button' | sort -u | wc -l)" -eq 4 ] ||
  fail "the habitats are not four names in Serbian: $(names_in Staniste 'push button' | tr '\n' '|')"
has 'push button' 'Livada pod vedrim nebom'
check_tree

# The reset window: its password box has a name of its own and never gives its text away, and a
# wrong password is told at every try.
atspi press Resetuj 'menu item'
atspi wait Sifra 'password text'
atspi focus Sifra 'password text'
type_text tajn
read_tree
has dialog Potvrda
objects 'password text' Sifra | awk -F'\t' '$1 >= 3 { found = 1; if ($7 != "" || $6 != "") exit 1 }
                                           END { exit !found }' ||
  fail "the password box gives its text away: $(objects 'password text' '.*')"
check_tree
mark
keys Return
expect_news '^Uneli ste pogresnu sifru\.\.\.$'
type_text x
keys Return
within 10 told pogresnu 2 && [ "$(news_since_mark | grep -c pogresnu)" -eq 2 ] ||
  fail "the second wrong password was not told: $(news_since_mark | tr '\n' '|')"
keys alt+F4

# Help and about read from top to bottom.
atspi press Koriscenje 'menu item'
atspi press 'O Autoru' 'menu item'
atspi wait 'Autor: Vedun' label
read_tree
check_tree
has dialog 'Pomoc|O autoru'
help=$(names_in Pomoc label)
[ "$(echo "$help" | head -n 3 | cut -c1-12 | tr '\n' '|')" = "Par reci o i|Zvrkotin je |> Cilj je da|" ] ||
  fail "help is not in reading order: $(echo "$help" | tr '\n' '|')"
[ "$(names_in 'O autoru' label | cut -c1-6 | tr '\n' '|')" = "Autor:|Kod i |E-mail|Web: z|" ] ||
  fail "about is not in reading order: $(names_in 'O autoru' label | tr '\n' '|')"

# The mini-game: its markers are found where they stand, and a throw's result is told.
atspi press 'Igraj se'
player='Ljubimac sa loptom: klikom nisani i baca'
atspi wait "$player" 'push button'
atspi press "$player" 'push button'
atspi wait 'Nisan levo-desno' image
read_tree
first=$(objects image 'Nisan levo-desno' | cut -f5)
# It moves every few milliseconds; a loaded machine may hold the game back for a while.
marker_moved() {
  read_tree
  [ "$(objects image 'Nisan levo-desno' | cut -f5)" != "$first" ]
}
within 5 marker_moved || fail "the sideways marker's place does not follow it: $first"
has image Kos
check_tree
atspi press "$player" 'push button'
atspi wait 'Nisan gore-dole' image
mark
atspi press "$player" 'push button'
expect_news '^(Promasaj\.|Pogodak! Poena: 1\. Novi rekord: 1\.)$'
kill "$game_pid"
wait_end "$game_pid"

# --- A thin pet that starves and falls ill: the attention sign, the weight warning and the
# illness are told once as they come, then the death notice is read out with its cause and age,
# and the naming countdown after it is told, in the language of the moment, but not every second.
save 110 2295 10 510 2295 1 1
listen
mark
game_start
window_of "$game_pid" > /dev/null
expect_news '^Paznja: ljubimcu nesto treba, nisko je: Nahranjen, Higijena, Zdravlje\. Ljubimac je premrsav za svoje godine\.$'
expect_news '^Ljubimac je bolestan\.$'
alert_activated() {
  heard_since_mark | grep -qP '^[\d.]+\twindow:activate\talert\t'
}
within 10 alert_activated || fail "the death notice was not read out"
read_tree
awk -F'\t' '$1 == 1 && $2 == "alert" { alert = 1 } alert && $2 == "label" { print $3; exit }' \
  "$WORK/tree.txt" | grep -qx 'Rex je uginuo od gladi u 1 god\.' ||
  fail "the death notice does not tell the cause: $(grep -A3 alert "$WORK/tree.txt")"
[ "$(news_since_mark | grep -c .)" -eq 2 ] || fail "told more than once: $(news_since_mark | tr '\n' '|')"
atspi press English 'menu item'
mark
keys alt+F4
expect_news '^30 seconds left for the name and password\.$'
sleep 4
[ "$(news_since_mark | grep -c 'seconds left')" -eq 1 ] ||
  fail "the countdown speaks every second: $(news_since_mark | tr '\n' '|')"
echo "accessibility: all checks passed"
