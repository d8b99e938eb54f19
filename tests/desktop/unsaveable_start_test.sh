#!/usr/bin/env bash
# A save that cannot be written (here on a read-only disk) is told as soon as the game starts, in
# the language the player chose last, in a box that carries the game's icon; the play goes on,
# and a save that cannot be read ends the start with a report in that language too.
. "$(dirname "$0")/lib.sh"
own_session_bus
desktop_start
accessibility_start

mkdir -p "$XDG_CONFIG_HOME/zvrkotin" readonly
printf '[General]\nlanguage=en\n' > "$XDG_CONFIG_HOME/zvrkotin/zvrkotin.conf"
if [ "$(id -u)" = 0 ]; then
  mount -t tmpfs -o size=64k tmpfs readonly 2> /dev/null ||
    { echo "unsaveable start: no read-only disk tried (no small disk can be mounted)"; exit 0; }
  trap '_cleanup; umount "$WORK/home/readonly" 2> /dev/null || true' EXIT
fi
cd readonly
named_save Rex
chmod 444 Zvrkotin
if [ "$(id -u)" = 0 ]; then mount -o remount,ro "$WORK/home/readonly"; else chmod 555 .; fi

game_start
pet=$(window_named '^Rex$')
box=$(window_named '^Zvrkotin$')
xprop -id "$box" _NET_WM_ICON | grep -q 'CARDINAL' || fail "the warning has no icon"
atspi wait 'The pet cannot be saved where it is.' label
screenshot unsaveable-warning
grep -q "The pet cannot be saved to \"$PWD/Zvrkotin\": neither its folder" "$WORK/game.log" ||
  fail "the warning names no full path"
kill -0 "$game_pid" || fail "the game ended at the warning"
kill -TERM "$game_pid"
atspi wait 'The pet was not saved, so the game stays open.' label
kill -KILL "$game_pid"
wait_end "$game_pid"
cd ..

# The same in Serbian, and a save that cannot be read, told before any window of the pet.
printf '[General]\nlanguage=sr\n' > "$XDG_CONFIG_HOME/zvrkotin/zvrkotin.conf"
mkdir unreadable && cd unreadable
named_save Rex
sed -i '6s/.*/-7\r/' Zvrkotin
game_start
box=$(window_named '^Zvrkotin$')
xprop -id "$box" _NET_WM_ICON | grep -q 'CARDINAL' || fail "the report has no icon"
atspi wait "Datoteka snimka \"$PWD/Zvrkotin\" ne moze da se procita: red 6 sadrzi negativnu starost, kakvu nijedan ljubimac nema. Ostavljena je kakva je bila." label
screenshot unreadable-report
keys Return
wait_end "$game_pid"
[ "$ended_status" -eq 1 ] || fail "the refused start ended with status $ended_status"
[ "$(save_line 6)" = -7 ] || fail "the refused save was changed"
echo "unsaveable start: ok"
