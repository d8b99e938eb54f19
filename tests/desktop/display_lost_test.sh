#!/usr/bin/env bash
# The display going away (the X server dies) ends the game, but first saves the play as a close
# would: here the naming and the tall window of the last seconds, long before any checkpoint.
. "$(dirname "$0")/lib.sh"
desktop_start
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

: > Zvrkotin
game_start
window_named '^Zvrkotin by Vedun$' > /dev/null
type_text "Rex"
keys Return
window=$(window_named '^Rex$')
geometry "$window"
click "$window" 116 187                # "Status": the need panel opens, the window grows tall
# The window reaches its full height (6600 twips, not 3500) only at the slide's last step.
wait_height "$window" $((HEIGHT + 207)) "the window opened by Status"
kill "$xvfb_pid"
wait_end "$game_pid"
grep -q "X11 connection broke" "$WORK/game.log" || fail "the game did not end by the lost display"
[ "$(save_line 12)" = Rex ] || fail "the save does not hold the name: \"$(save_line 12)\""
[ "$(save_line 9)" = False ] || fail "the save still holds the naming entry"
[ "$(save_line 14)" = " 6700 " ] || fail "the tall window was not saved"
echo "display lost: ok"
