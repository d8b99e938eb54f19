#!/usr/bin/env bash
# The game starts in the language the player chose last, kept in the XDG configuration folder:
# switched to English by the menu and closed, it starts in English the next time. The menu bar
# shows the language ("Meni ... English" or "Menu ... Srpski"); its pixels are compared.
. "$(dirname "$0")/lib.sh"
: > Zvrkotin
desktop_start

# The menu bar of the game's window, with the mouse away from it, into $WORK/NAME.png.
menu_bar() {
  xdotool mousemove 0 0
  sleep 0.5
  import -window "$1" -crop 233x19+0+0 +repage "$WORK/$2.png"
}
same() {
  [ "$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1)" = 0 ]
}

game_start
window=$(window_of "$game_pid")
menu_bar "$window" serbian
click "$window" 161 9               # "English"
menu_bar "$window" english
same serbian english && fail "the switch to English did not change the menu bar"
grep -qx 'language=en' "$XDG_CONFIG_HOME/zvrkotin/zvrkotin.conf" || fail "English not remembered"
click "$window" 15 9                # "Menu"
keys Down Return                    # "Exit"
wait_end "$game_pid"
[ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status"

# The second start speaks English at once; the pet was saved as ever.
[ "$(save_line 12)" = "Zvrkotin by Vedun" ] || fail "the pet was not saved"
game_start
window=$(window_of "$game_pid")
menu_bar "$window" second-start
screenshot second-start-screen
same english second-start || fail "the second start is not in English"
echo "language: ok"
