/*
 * Lays staggered courses of shaded, corner-chipped stone blocks over a mortar fill in the top rows
 * of an image, driven by a seeded generator so the same seed gives the same wall.
 */
#include "wall.h"

#include "pix.h"

void stoneWall(QImage& img, int height, quint32 seed) {
  Pen(&img).rect(0, 0, img.width(), height, pal::kMortar);
  Rng rng(seed);
  for (int y = 0; y < height;) {
    int h = 11 + rng.next(3);
    for (int x = -rng.next(14); x < img.width();) {
      int w = 18 + rng.next(12);
      QRgb base = rng.next(4) ? pal::kStone : 0xff8a8478;
      QImage block =
          shade(mask(w - 1, h - 1, [&](Pen& p) { p.rect(0, 0, w - 1, h - 1, pal::kWhite); }), base,
                pal::kStoneLight, pal::kStoneDark, 2);
      // Knocked-off corners make the blocks look hewn rather than drawn with a ruler.
      for (auto [cx, cy] : {std::pair{0, 0}, {w - 2, 0}, {0, h - 2}, {w - 2, h - 2}})
        block.setPixel(cx, cy, pal::kMortar);
      // Cropping to height - y keeps the last course from spilling below the wall.
      QImage rows = block.copy(0, 0, w - 1, std::min(h - 1, height - y));
      put(img, rows, x, y);
      x += w;
    }
    y += h;
  }
}
