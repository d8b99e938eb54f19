#!/usr/bin/env bash
# The save among the player's own files: files named like it survive every save, a save kept
# behind a symbolic link stays a link whose target holds the new state, and a crash costs at most
# the last minute, since the game saves once a minute as it runs.
. "$(dirname "$0")/lib.sh"
desktop_start

mkdir -p dotfiles/games
named_save Rex dotfiles/games/zvrkotin.save
ln -s dotfiles/games/zvrkotin.save Zvrkotin
for name in Zvrkotin.backup Zvrkotin.old123 Zvrkotin.a1B2c3 .Zvrkotin.notes; do
  echo "the player's own" > "$name"
done

game_start
pet=$(window_named '^Rex$')
click "$pet" 116 187              # "Status": the window grows tall
# No close: the game is killed as a crash or a lost display would end it, after the checkpoint.
sleep 63
kill -KILL "$game_pid"
wait_end "$game_pid"
[ -L Zvrkotin ] || fail "the symbolic link was replaced"
[ "$(readlink Zvrkotin)" = dotfiles/games/zvrkotin.save ] || fail "the link points elsewhere"
[ "$(save_line 14 dotfiles/games/zvrkotin.save)" = " 6700 " ] ||
  fail "the checkpoint did not save the play of the first minute"
[ "$(save_line 12 dotfiles/games/zvrkotin.save)" = Rex ] || fail "the checkpoint lost the pet"

# A whole session more, closed by the menu.
game_start
pet=$(window_named '^Rex$')
click "$pet" 116 407              # "Status", now at the foot of the tall window: it goes short
sleep 1
click "$pet" 15 9                 # "Meni"
keys Down Return                  # "Zatvori"
wait_end "$game_pid"
[ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status"
[ -L Zvrkotin ] || fail "the symbolic link was replaced at the close"
[ "$(save_line 14 dotfiles/games/zvrkotin.save)" = " 3600 " ] || fail "the close did not save"
for name in Zvrkotin.backup Zvrkotin.old123 Zvrkotin.a1B2c3 .Zvrkotin.notes; do
  [ "$(cat "$name" 2> /dev/null)" = "the player's own" ] || fail "a save removed $name"
done
leftovers=$(find . dotfiles -maxdepth 2 -name '*.saving.*')
[ -z "$leftovers" ] || fail "temporary files were left: $leftovers"
echo "player's files: ok"
