#!/usr/bin/env bash
# Makes the desktop icons in several sizes from the window icon's 32-pixel smiley, scaled by whole
# multiples with nearest-neighbour so the pixel art stays sharp. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  mkdir -p "icons/${size}x${size}"
  # The ico holds a 32-pixel image and a 16-pixel one; each size scales the one it is a whole
  # multiple of.
  frame=0
  (( size % 32 == 0 )) || frame=1
  convert "../assets/pet/i1.ico[$frame]" -filter point -resize "${size}x${size}" \
    -strip -define png:exclude-chunks=date,time "icons/${size}x${size}/zvrkotin.png"
done
