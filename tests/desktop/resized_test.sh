#!/bin/bash
# The windows the player may resize (the reset and about) show their design colour, black, over
# their whole client area however large they are made, with their controls where designed.
. "$(dirname "$0")/lib.sh"
desktop_start

# The colour of a pixel of a window's picture, as rrggbb.
pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c 1-6
}

pet_save 2295 2295 2295 2295 2295 3500 tajna   # a password: the reset window waits for it
game_start
main=$(window_named '^Zeka$')
# window title | its menu command (entries right, items down) | its design size in pixels
while IFS='|' read -r title rights downs design_width design_height; do
  xdotool windowactivate --sync "$main" 2> /dev/null || true
  menu_command "$rights" "$downs"
  window=$(window_named "^$title\$")
  geometry "$window"
  [ "$WIDTH" -eq "$design_width" ] && [ "$HEIGHT" -eq "$design_height" ] ||
    fail "$title opened at ${WIDTH}x$HEIGHT, not its design's ${design_width}x$design_height"
  import -window "$window" "$WORK/$title-design.png"
  xdotool windowsize --sync "$window" 700 500
  within 10 eval 'geometry "$window"; [ "$WIDTH" -eq 700 ] && [ "$HEIGHT" -eq 500 ]' ||
    fail "$title was not made larger"
  # The first paint at the new size may follow the resize.
  check_edges() {
    import -window "$window" "$WORK/$title-large.png"
    local x y
    for x_y in "699 250" "350 499" "699 499" "$((design_width + 5)) 2" "2 $((design_height + 5))"; do
      read -r x y <<< "$x_y"
      [ "$(pixel "$WORK/$title-large.png" "$x" "$y")" = 000000 ] || {
        echo "$x,$y is $(pixel "$WORK/$title-large.png" "$x" "$y")"
        return 1
      }
    done
  }
  within 5 check_edges > "$WORK/edges.log" ||
    fail "$title is not black to its edges at 700x500: $(tail -n 1 "$WORK/edges.log")"
  # The design area looks as it did: its controls stayed where they were (About has no caret to
  # blink).
  if [ "$title" = "O autoru" ]; then
    convert "$WORK/$title-large.png" -crop "${design_width}x${design_height}+0+0" +repage \
      "$WORK/$title-large-design.png"
    [ "$(compare -metric AE "$WORK/$title-design.png" "$WORK/$title-large-design.png" null: 2>&1)" = 0 ] ||
      fail "$title's design area changed when the window was made larger"
  fi
done << WINDOWS
Potvrda|0|1|208|79
O autoru|2|1|271|99
WINDOWS
echo "resized: ok"
