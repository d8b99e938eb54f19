#!/bin/bash
# The sound of the aim in the mini-game, on a desktop without any sound system: on by itself
# while a screen reader runs, switched by M (and said so), and silent without a word: the sweep,
# the throw and the game go on, and no message comes up. The player's choice holds at the next
# start.
. "$(dirname "$0")/lib.sh"
own_session_bus
desktop_start
accessibility_start
# No sound server to reach, whatever the machine has.
export PULSE_SERVER="unix:$WORK/no-sound-server"
export QT_LOGGING_RULES="zvrkotin.aim.info=true"

: > "$WORK/events.log"
$ATSPI listen "$WORK/events.log" &
_pids="$! $_pids"
# A second listener reads each event three seconds late, as a screen reader that is behind with
# its events does: a notification must still say what was told then, not the news after it.
: > "$WORK/late.log"
$ATSPI listen "$WORK/late.log" 3 &
_pids="$! $_pids"
within 10 grep -q listening "$WORK/events.log" || fail "the listener did not start"
within 10 grep -q listening "$WORK/late.log" || fail "the late listener did not start"
news() {
  awk -F'\t' '$2 == "object:state-changed:showing" && $3 == "notification" && $5 == 1 { print $4 }' \
    "${1:-$WORK/events.log}"
}
told() { [ "$(news | grep -cE "$1")" -ge "${2:-1}" ]; }
expect_news() {
  within 10 told "$@" || fail "not told /$1/ ${2:-1} times; told: $(news | tr '\n' '|')"
}

# A screen reader says it runs, as Orca does when it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
  variant:boolean:true > /dev/null || fail "the accessibility bus took no screen reader"

named_save Rex
game_start
window_of "$game_pid" > /dev/null
atspi press 'Igraj se'
basket=$(window_named '^Basket$')
expect_news '^Zvuk nisana ukljucen\.?$'

# The sweep sounds: with nothing to play on, the game says so only in its log, and goes on.
player='Ljubimac sa loptom: klikom nisani i baca'
atspi press "$player" 'push button'
within 10 grep -q 'no audio output: the aim stays silent' "$WORK/game.log" ||
  fail "the aim did not look for an audio output"

# M switches the sound off and on again, each time said; the key reaches the game only in the
# mini-game's window, which has the focus.
xdotool windowactivate --sync "$basket"
keys m
expect_news '^Zvuk nisana iskljucen\.?$'
keys m
expect_news '^Zvuk nisana ukljucen\.?$' 2

# The throw is made and told as ever.
atspi press "$player" 'push button'
atspi press "$player" 'push button'
expect_news '^(Promasaj|Pogodak! Poena: 1)'

# No message came up: the pet and the mini-game are the game's only windows.
windows=$(xdotool search --onlyvisible --pid "$game_pid" | wc -l)
[ "$windows" -eq 2 ] || fail "$windows windows show instead of the pet and the mini-game"
kill -0 "$game_pid" || fail "the game ended"
grep -q 'the aim is heard on' "$WORK/game.log" && fail "an audio output was found where none is"
screenshot basket

# The choice outlives the game: switched off, the sound stays off at the next start although the
# screen reader runs, until M switches it on (and off again).
xdotool windowactivate --sync "$basket"
keys m
expect_news '^Zvuk nisana iskljucen\.?$' 2
kill "$game_pid"
wait_end "$game_pid"
grep -qx 'aim-sound=off' "$XDG_CONFIG_HOME/zvrkotin/zvrkotin.conf" ||
  fail "the settings do not keep the choice: $(cat "$XDG_CONFIG_HOME/zvrkotin/zvrkotin.conf")"
game_start
window_of "$game_pid" > /dev/null
atspi press 'Igraj se'
basket=$(window_named '^Basket$')
xdotool windowactivate --sync "$basket"
keys m
keys m
expect_news '^Zvuk nisana ukljucen\.?$' 3
expect_news '^Zvuk nisana iskljucen\.?$' 3
[ "$(news | tail -n 1)" = "$(news | grep iskljucen | tail -n 1)" ] ||
  fail "the sound was not off at the start: told $(news | tail -n 2 | tr '\n' '|')"
# The two presses of M came well within the late reader's lag, which still hears each word.
late_news() { news "$WORK/late.log" | tail -n 2 | tr '\n' '|'; }
late_heard_both() { [ "$(late_news)" = 'Zvuk nisana ukljucen|Zvuk nisana iskljucen|' ]; }
within 15 late_heard_both || fail "read late, the two words were: $(late_news)"
kill "$game_pid"
wait_end "$game_pid"
echo "aim sound: ok"
