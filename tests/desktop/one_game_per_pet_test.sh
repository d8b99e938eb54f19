#!/usr/bin/env bash
# One game per pet, whatever name or timing reaches it: starts a few milliseconds apart (a
# double-click on the menu entry), through the same path, a symbolic link and a hard link in
# other folders, leave exactly one game, its window at the front; every other start ends with
# status 0 saying so. No start signals a process: a lock file of an older version beside the save,
# naming a stranger's process or linking to a file of the player's, is left alone.
. "$(dirname "$0")/lib.sh"
desktop_start
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

mkdir -p plain linked hard
(cd plain && named_save Rex)
ln -s ../plain/Zvrkotin linked/Zvrkotin
ln plain/Zvrkotin hard/Zvrkotin

# Starts the game in FOLDER with its own log; the process goes into $starts.
start_in() {
  local folder=$1 log=$WORK/start-$((${#starts[@]} + 1)).log
  (cd "$folder" && exec "$GAME") > "$log" 2>&1 &
  starts+=("$!")
  logs+=("$log")
  _pids="$! $_pids"
}

alive_count() {
  local pid count=0
  for pid in "${starts[@]}"; do kill -0 "$pid" 2> /dev/null && count=$((count + 1)); done
  echo "$count"
}
one_left() {
  [ "$(alive_count)" -eq 1 ]
}

# Each row: the offset in milliseconds between the starts, and the folders they start in.
rows=(
  "0 plain plain"
  "0 plain linked hard plain"
  "1 plain hard"
  "1 linked plain hard"
  "5 hard linked plain"
  "20 plain linked"
  "20 hard plain hard"
  "50 linked hard plain plain"
)
for row in "${rows[@]}"; do
  read -r offset folders <<< "$row"
  starts=()
  logs=()
  for folder in $folders; do
    start_in "$folder"
    [ "$offset" -gt 0 ] && sleep "$(printf '0.%03d' "$offset")"
  done
  within 30 one_left || fail "$row: $(alive_count) games run after ${#starts[@]} starts"
  survivor=""
  for i in "${!starts[@]}"; do
    pid=${starts[$i]}
    if kill -0 "$pid" 2> /dev/null; then
      survivor=$pid
      continue
    fi
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$row: start $((i + 1)) ended with status $status"
    grep -q "already running; its window comes to the front" "${logs[$i]}" ||
      fail "$row: start $((i + 1)) did not say why it ended: $(cat "${logs[$i]}")"
  done
  window=$(window_named '^Rex$')
  [ "$(xdotool search --onlyvisible --name '^Rex$' | wc -l)" -eq 1 ] ||
    fail "$row: more than one pet window"
  within 5 test "$(active_window)" = "$window" || fail "$row: the pet's window is not active"
  [ "$(top_window)" = "$window" ] || fail "$row: the pet's window is not on top"
  kill -TERM "$survivor"
  wait_end "$survivor"
  [ "$ended_status" -eq 0 ] || fail "$row: the game ended with status $ended_status"
  [ "$(save_line 12 plain/Zvrkotin)" = Rex ] || fail "$row: the save lost the pet"
  [ -z "$(ls -A "$XDG_RUNTIME_DIR/zvrkotin")" ] || fail "$row: the game left $(ls -A "$XDG_RUNTIME_DIR/zvrkotin")"
  [ "$(find plain linked hard -mindepth 1 | wc -l)" -eq 3 ] || fail "$row: files were made beside the save"
done

# A lock file of an older version: a link to a file of the player's, or a stale file naming a
# process that is not the game (unwritable, where a read-only bind mount can make it so for root).
sleep infinity &
stranger=$!
_pids="$stranger $_pids"
printf 'the player'"'"'s own file\n' > victim
for kind in link stale; do
  rm -f plain/.Zvrkotin.lock
  if [ "$kind" = link ]; then
    ln -s ../victim plain/.Zvrkotin.lock
  else
    echo "$stranger" > plain/.Zvrkotin.lock
    chmod 444 plain/.Zvrkotin.lock
    mount --bind -o ro plain/.Zvrkotin.lock plain/.Zvrkotin.lock 2> /dev/null &&
      trap '_cleanup; umount "$WORK/home/plain/.Zvrkotin.lock" 2> /dev/null || true' EXIT
  fi
  starts=()
  logs=()
  start_in plain
  window=$(window_named '^Rex$')
  start_in plain
  wait_end "${starts[1]}" 30
  [ "$ended_status" -eq 0 ] || fail "$kind lock file: the second start ended with $ended_status"
  kill -0 "${starts[0]}" 2> /dev/null || fail "$kind lock file: the game ended"
  kill -0 "$stranger" 2> /dev/null || fail "$kind lock file: a stranger's process was killed"
  [ "$(cat victim)" = "the player's own file" ] || fail "$kind lock file: its target was written"
  kill -TERM "${starts[0]}"
  wait_end "${starts[0]}"
  umount plain/.Zvrkotin.lock 2> /dev/null || true
done
echo "one game per pet: ok"
