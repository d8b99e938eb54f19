#!/usr/bin/env bash
# A failure of the launcher reaches a player who started the game from the menu and sees no
# terminal: with neither HOME nor XDG_DATA_HOME set there is no folder for the pet, and the game
# shows why in a dialog (zvrkotin --show-error), which ends the program with status 1 when
# closed. The reason also goes to standard error.
. "$(dirname "$0")/lib.sh"
launcher="$(dirname "$GAME")/zvrkotin-launcher"
reason="Zvrkotin cannot find a folder for its pet: neither HOME nor XDG_DATA_HOME is set."
desktop_start

env -u HOME -u XDG_DATA_HOME "$launcher" > "$WORK/game.log" 2>&1 &
pid=$!
_pids="$pid $_pids"
dialog=$(window_named '^Zvrkotin$')
screenshot dialog
# The text can be selected and copied; the dialog holds the clipboard while it is open.
click "$dialog" 70 17                # on the text, right of the icon
keys ctrl+a ctrl+c
xclip -o -selection clipboard > "$WORK/copied" 2> /dev/null || fail "the dialog copied nothing"
grep -qxF "$reason" "$WORK/copied" || fail "the dialog does not give the reason: $(cat "$WORK/copied")"
keys Return
wait_end "$pid"
[ "$ended_status" -eq 1 ] || fail "ended with status $ended_status instead of 1"
grep -qxF "zvrkotin-launcher: $reason" "$WORK/game.log" || fail "no reason on standard error"
# Nothing was made in the folder the test runs in, and no game started.
[ -z "$(ls -A)" ] || fail "files were left in $(pwd)"
echo "launcher error: ok"
