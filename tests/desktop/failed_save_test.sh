#!/usr/bin/env bash
# A close that cannot save keeps the window open, says why, and offers to try again, to quit
# without saving, or to go back to the pet. On a full disk the previous save stays as it was.
. "$(dirname "$0")/lib.sh"
desktop_start

# Waits for the message box of a failed save (its title is the game's name, the pet has another).
failure_box() {
  window_named '^Zvrkotin$'
}

expect_running() {
  sleep 1
  kill -0 "$game_pid" 2> /dev/null || fail "$1: the game ended although its save failed"
}

# A folder where the save should be: the save fails however the game is run.
named_save Rex
game_start
pet=$(window_named '^Rex$')
rm Zvrkotin && mkdir Zvrkotin
kill -TERM "$game_pid"
box=$(failure_box)
expect_running "SIGTERM"
screenshot failure-box
xdotool windowactivate --sync "$box" 2> /dev/null || true
keys Escape                       # back to the pet
expect_running "Back to the pet"
xdotool search --onlyvisible --name '^Zvrkotin$' > /dev/null 2>&1 && fail "the box stayed open"
click "$pet" 15 9                 # "Meni"
keys Down Return                  # "Zatvori"
box=$(failure_box)
expect_running "Zatvori"
rmdir Zvrkotin && : > Zvrkotin
xdotool windowactivate --sync "$box" 2> /dev/null || true
keys Return                       # "Try again", the default
wait_end "$game_pid"
[ "$ended_status" -eq 0 ] || fail "the game ended with status $ended_status after saving"
[ "$(save_line 12)" = Rex ] || fail "the retried save does not hold the pet"

# A full disk, where the system lets a small one be mounted.
mkdir full
if mount -t tmpfs -o size=64k tmpfs full 2> /dev/null; then
  trap '_cleanup; umount "$WORK/home/full" 2> /dev/null || true' EXIT
  cd full
  named_save Rex
  for attempt in retry quit; do
    cp Zvrkotin ../before
    game_start
    pet=$(window_named '^Rex$')
    click "$pet" 190 130          # the pet is stroked: happier, a little less disciplined
    dd if=/dev/zero of=filler bs=4k 2> /dev/null || true
    kill -TERM "$game_pid"
    box=$(failure_box)
    expect_running "a full disk"
    cmp -s Zvrkotin ../before || fail "the failed save on a full disk touched the previous save"
    ls -A | grep -q saving && fail "a failed save left its temporary file"
    xdotool windowactivate --sync "$box" 2> /dev/null || true
    if [ "$attempt" = retry ]; then
      rm filler
      keys Return
    else
      keys alt+i                  # "Izadji bez cuvanja": quit without saving
    fi
    wait_end "$game_pid"
    [ "$ended_status" -eq 0 ] || fail "$attempt: the game ended with status $ended_status"
    rm -f filler
  done
  cmp -s Zvrkotin ../before || fail "quitting without saving changed the save"
  cd ..
  umount full
else
  echo "failed save: no full disk tried (this system does not let a small disk be mounted)"
fi
echo "failed save: ok"
