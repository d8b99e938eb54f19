#!/bin/sh
# Builds the art generator, draws every picture and writes the game's assets/ (GIF and ICO).
# Running it again gives byte-identical files.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ARTGEN_BUILD:-$root/build-artgen}

cmake -S "$root/tools/artgen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=offscreen "$build/artgen" "$tmp"

cd "$tmp"
find . -type f | sort | while read -r file; do
  file=${file#./}
  dir=$root/assets/$(dirname "$file")
  mkdir -p "$dir"
  case $file in
    *.png)
      # -strip drops dates and comments; every picture already has under 256 colours, so
      # the GIF palette is exact and nothing is dithered.
      convert "$file" -strip "$dir/$(basename "$file" .png).gif" ;;
    *) cp "$file" "$dir/" ;;
  esac
done
echo "artwork written to $root/assets"
