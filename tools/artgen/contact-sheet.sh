#!/bin/sh
# Draws docs/contact-sheet.png (every picture at 4x, labelled, on grey so transparency shows)
# and docs/scene-preview.png (the scenes at 1:1 with the tree, strip and pet placed as in play).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
a=$root/assets
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One labelled block per window, stacked.
for form in pet pozadina basket about; do
  set --
  for f in $(cd "$a/$form" && ls | grep -E '\.(gif|ico)$' | sort); do
    # Icons: the first (largest) image.
    convert "$a/$form/$f[0]" -filter point -resize 400% -background '#b8b8c0' -flatten \
      "$tmp/$form-$f.png"
    set -- "$@" -label "$form/$f" "$tmp/$form-$f.png"
  done
  montage "$@" -tile 7x -geometry '+8+8' -background '#404048' -fill white -pointsize 22 \
    "$tmp/block-$form.png"
done
convert "$tmp"/block-pet.png "$tmp"/block-pozadina.png "$tmp"/block-basket.png \
  "$tmp"/block-about.png -background '#404048' -gravity west -append -depth 8 -strip \
  "$root/docs/contact-sheet.png"

# One scene as the player sees it: scene at (0,0), tree at (39,23), strip at (-1,88),
# pet at (159,57); everything clipped to the 215 x 111 frame.
scene() {  # scene OUT BACKGROUND STRIP TREE PET [EXTRA X Y]
  out=$1
  convert "$a/$2" \
    "$a/$4" -geometry +39+23 -composite \
    "$a/$3" -geometry -1+88 -composite \
    "$a/$5" -geometry +159+57 -composite \
    ${6:+"$a/$6"} ${6:+-geometry} ${6:++$7+$8} ${6:+-composite} \
    -crop 215x111+0+0 +repage "$out"
}
scene "$tmp/s1.png" pet/poz.gif pet/grass.gif pet/drvo1.gif pet/hod1.gif
scene "$tmp/s2.png" pet/poz.gif pet/grass2.gif pet/drvo2.gif pet/hod2d.gif pet/birthday.gif -1 63
scene "$tmp/s3.png" pet/poz.gif pet/grass.gif pet/drvo3.gif pet/hod3.gif
scene "$tmp/s4.png" pozadina/Image2.gif pozadina/tr2.gif pet/drvo3.gif pet/hod1d.gif
scene "$tmp/s5.png" pozadina/Image3.gif pozadina/grdark1.gif pet/drvo2.gif pet/hod2.gif
scene "$tmp/s6.png" pozadina/Image4.gif pozadina/sp1.gif pet/drvo3.gif pet/hod3d.gif
# The actions play at (55,15) over their own backgrounds.
convert "$a/pet/haspoz.gif" "$a/pet/has3.gif" -geometry +55+15 -composite "$tmp/s7.png"
convert "$a/pet/haspoz.gif" "$a/pet/bol3.gif" -geometry +55+15 -composite "$tmp/s8.png"
convert "$a/pet/slp.gif" "$a/pet/krevet1.gif" -geometry +55+15 -composite "$tmp/s9.png"
convert "$a/pet/pozkup.gif" "$a/pet/bath1.gif" -geometry +55+15 -composite "$tmp/s10.png"
montage "$tmp"/s1.png "$tmp"/s2.png "$tmp"/s3.png "$tmp"/s4.png "$tmp"/s5.png "$tmp"/s6.png \
  "$tmp"/s7.png "$tmp"/s8.png "$tmp"/s9.png "$tmp"/s10.png -tile 2x -geometry +4+4 \
  -background black -strip "$root/docs/scene-preview.png"
echo "wrote docs/contact-sheet.png and docs/scene-preview.png"
