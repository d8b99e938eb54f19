#!/bin/bash
# The windows the pet opens stay above it (the pet owns them) and stay modeless: after a click
# on the pet, the pet window is active and the other window still lies above it. The death
# notice alone has no owner.
. "$(dirname "$0")/lib.sh"
desktop_start

pet_save 2295 2000 1800 2100 1500 3500 tajna
game_start
main=$(window_of "$game_pid")
# Out of the way of the centred windows, so that the click lands on the pet window.
xdotool windowmove --sync "$main" 20 40

# Each window, opened as a player opens it, then a click on the pet's scene.
open_reset() { menu_command 0 1; }
open_habitats() { menu_command 1 0; }
open_help() { menu_command 2 0; }
open_about() { menu_command 2 1; }
open_basket() { click "$main" 88 43; }
for opened in "reset Potvrda" "habitats Staniste" "help Pomoc" "about O autoru" "basket Basket"; do
  read -r how title <<< "$opened"
  xdotool windowactivate --sync "$main"
  "open_$how"
  window=$(window_named "^$title\$")
  [ "$(owner_of "$window")" = "$main" ] || fail "the $title window is not owned by the pet"
  click "$main" 30 80
  active=$(xdotool getactivewindow)
  [ "$active" = "$main" ] || fail "a click on the pet did not reach it while $title was open"
  stacked_above "$window" "$main" || {
    screenshot "behind-$how"
    fail "the $title window fell behind the pet"
  }
done
kill "$game_pid"
wait_end "$game_pid"

# A pet starved to death: its notice stands on its own.
pet_save 50 2000 1800 2100 1500 3500 ''
game_start
game_window=$(window_of "$game_pid")
notice=$(window_named '^ $')
[ -z "$(owner_of "$notice")" ] || fail "the death notice has an owner"
[ "$notice" != "$game_window" ] || fail "the death notice is the main window"
echo "owned windows: ok"
