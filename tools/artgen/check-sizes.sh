#!/bin/sh
# Checks that every picture and icon of the game exists at its exact pixel size.
# Usage: tools/artgen/check-sizes.sh [assets-dir]
set -u
assets=${1:-$(cd "$(dirname "$0")/../.." && pwd)/assets}
fail=0

expect() {  # expect SIZE FILE...: every FILE exists and its first image is SIZE
  size=$1
  shift
  for f in "$@"; do
    got=$(identify -format '%wx%h\n' "$assets/$f" 2>/dev/null | head -n 1)
    if [ "$got" != "$size" ]; then
      echo "FAIL $f: expected $size, got ${got:-missing}"
      fail=1
    fi
  done
}

expect 215x111 pet/poz.gif pet/poz1.gif pet/slp.gif pet/pozkup.gif pet/haspoz.gif \
  pozadina/Image1.gif pozadina/Image2.gif pozadina/Image3.gif pozadina/Image4.gif
expect 215x23 pet/grass.gif pet/grass2.gif pozadina/tr1.gif pozadina/tr2.gif \
  pozadina/grdark1.gif pozadina/grdark2.gif pozadina/sp1.gif pozadina/sp2.gif
expect 60x60 pet/Image1.gif pet/hod1.gif pet/hod2.gif pet/hod3.gif pet/hod1d.gif pet/hod2d.gif \
  pet/hod3d.gif basket/kos.gif
expect 108x90 pet/has1.gif pet/has2.gif pet/has3.gif pet/has4.gif pet/has5.gif pet/has6.gif \
  pet/bol1.gif pet/bol2.gif pet/bol3.gif pet/bol4.gif pet/bol5.gif
expect 76x92 pet/krevet1.gif pet/krevet2.gif
expect 108x93 pet/bath1.gif pet/bath2.gif
expect 59x100 pet/drvo1.gif pet/drvo2.gif pet/drvo3.gif
expect 59x58 pet/birthday.gif
expect 32x32 pet/i1.ico pet/problem.ico pet/warn.ico basket/sreca.ico
expect 250x300 basket/Form.gif
expect 100x75 basket/player.gif
expect 40x40 basket/ball.gif
expect 10x50 basket/ver.gif
expect 50x10 basket/hor.gif
expect 90x111 about/Image1.gif

# The window icon also carries a 16 x 16 image.
if ! identify -format '%wx%h\n' "$assets/pet/i1.ico" 2>/dev/null | grep -qx 16x16; then
  echo "FAIL pet/i1.ico: no 16x16 image"
  fail=1
fi

# Sprites that stand on a scene must let it show through: some pixels are transparent.
for f in pet/hod1.gif pet/hod1d.gif pet/Image1.gif pet/drvo1.gif pet/drvo3.gif pet/birthday.gif \
  basket/player.gif basket/ball.gif basket/kos.gif basket/ver.gif basket/hor.gif pet/has1.gif \
  pet/bol1.gif pet/bath1.gif pet/krevet1.gif; do
  if [ "$(identify -format '%[opaque]' "$assets/$f" 2>/dev/null | tr A-Z a-z)" != false ]; then
    echo "FAIL $f: no transparent background"
    fail=1
  fi
done
# Scenes and strips are opaque.
for f in pet/poz.gif pet/grass.gif pozadina/sp1.gif basket/Form.gif; do
  if [ "$(identify -format '%[opaque]' "$assets/$f" 2>/dev/null | tr A-Z a-z)" != true ]; then
    echo "FAIL $f: not opaque"
    fail=1
  fi
done

[ $fail -eq 0 ] && echo "all assets present at their sizes"
exit $fail
