#!/usr/bin/env bash
# A password never crosses the accessibility bus: while it is typed, pasted, cleared, refused
# and committed, in the naming entry and in the reset window, every event of the game is
# overheard and every object asked what it holds, and no part of the password is found. A
# screen reader still hears that a character was typed: the box's mask character; asked, the box
# holds nothing.
#   secret_test.sh GAME WORKDIR
. "$(dirname "$0")/lib.sh"
own_session_bus
desktop_start
accessibility_start

secret='Lz9#qXw'
wrong='Lz9#qXwv'  # a wrong try is as secret as the password it starts with

: > "$WORK/events.log"
$ATSPI overhear "$WORK/events.log" &
_pids="$! $_pids"
within 10 grep -q listening "$WORK/events.log" || fail "the listener did not start"

# Masked characters heard from password boxes: each typed or pasted character is one.
masked_inserts() {
  awk -F'\t' '$1 == "object:text-changed:insert" && $2 == "password text"' "$WORK/events.log" |
    wc -l
}
heard_inserts() {
  [ "$(masked_inserts)" -ge "$1" ]
}
paste() {
  printf '%s' "$1" | xclip -selection clipboard
  keys ctrl+v
}

: > Zvrkotin
game_start
window_named '^Zvrkotin by Vedun$' > /dev/null
atspi wait Sifra 'password text'
type_text Rex
keys Tab
type_text "$secret"
within 10 heard_inserts 7 || fail "typing in the password box was not heard"
keys ctrl+a BackSpace
paste "$secret"
within 10 heard_inserts 8 || fail "a paste into the password box was not heard"
keys BackSpace
type_text "${secret: -1}"
within 10 heard_inserts 9 || fail "the retyped character was not heard"
keys Return
window_named '^Rex$' > /dev/null

# The reset window: a wrong password first, then the right one, pasted over it.
atspi press Resetuj 'menu item'
atspi wait Sifra 'password text'
atspi focus Sifra 'password text'
type_text "$wrong"
within 10 heard_inserts 17 || fail "typing in the reset window was not heard"
keys Return
within 10 grep -q pogresnu "$WORK/events.log" || fail "the wrong password was not told"
keys ctrl+a
paste "$secret"
within 10 heard_inserts 18 || fail "a paste into the reset window was not heard"
keys Return
atspi wait Sifra 'password text'
atspi focus Sifra 'password text'
paste "$secret"
within 10 heard_inserts 19 || fail "a paste into the new pet's password box was not heard"
atspi tree > "$WORK/tree.txt" || fail "the tree could not be read"
kill -TERM "$game_pid"
wait_end "$game_pid"

# What crossed the bus, and what the tree answers: no two characters of either password together
# (a single letter is in every word), and nothing from a password box but mask characters.
heard=$(cat "$WORK/events.log" "$WORK/tree.txt")
for word in "$secret" "$wrong"; do
  for ((length = 2; length <= ${#word}; length++)); do
    for ((at = 0; at + length <= ${#word}; at++)); do
      part=${word:at:length}
      if grep -qF -- "$part" <<< "$heard"; then
        fail "\"$part\" crossed the bus: $(grep -F -- "$part" <<< "$heard" | head -n 3)"
      fi
    done
  done
done
unmasked=$(awk -F'\t' '$2 == "password text" && ($7 !~ /^\**$/ ||
                                                 ($1 ~ /^object:text-changed/ && $6 !~ /^\**$/))' \
  "$WORK/events.log")
[ -z "$unmasked" ] || fail "a password box told more than its mask: $unmasked"
awk -F'\t' '$2 == "password text" && $4 ~ /showing/ { found = 1 }
            $2 == "password text" && $7 != "" { exit 1 } END { exit !found }' "$WORK/tree.txt" ||
  fail "the password box gives its text away: $(grep 'password text' "$WORK/tree.txt")"
echo "secret: all checks passed"
