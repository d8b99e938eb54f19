// The 215 x 23 ground strips laid over the bottom of the scene. Both frames of a pair come from
// the same seed, so only the sway (or the glints) changes between them.
#include "art.h"
#include "pix.h"

namespace {

constexpr int kW = 215, kH = 23;

struct GrassColours {
  QRgb top, bottom, light, dark, deep;
};

QImage grass(int frame, const GrassColours& c, bool flowers) {
  QImage img = filled(kW, kH, c.top);
  ditherBands(img, 0, kH, {c.top, c.top, c.bottom});
  Pen p(&img);
  Rng rng(7);
  const int sway = frame ? -1 : 1;
  for (int i = 0; i < 260; ++i) {
    int x = rng.next(kW), base = 3 + rng.next(kH - 2), h = 3 + rng.next(4), kind = rng.next(3);
    QRgb col = kind == 0 ? c.light : kind == 1 ? c.dark : c.deep;
    // Taller blades sway further; every third blade leans against the wind for variety.
    int lean = (i % 3 ? sway : -sway) * (h >= 5 ? 2 : 1);
    p.line(x, base, x + lean, base - h, col);
  }
  if (!flowers) return img;
  const QRgb petals[] = {pal::kWhite, pal::kYellow, pal::kRed, pal::kPink,
                         pal::kWhite, pal::kYellow, pal::kRed};
  const int xs[] = {14, 47, 83, 112, 141, 170, 201};
  const int ys[] = {8, 14, 6, 16, 9, 13, 5};
  for (int i = 0; i < 7; ++i) {
    int x = xs[i], y = ys[i], d = (frame ^ (i & 1)) ? 1 : 0;  // neighbours nod in turn
    p.line(x, y + 5, x + d, y + 1, c.deep);
    const QRgb centre = petals[i] == pal::kYellow ? pal::kOrange : pal::kYellow;
    stamp(img, x + d - 1, y - 1, {".p.", "pcp", ".p."}, {{'p', petals[i]}, {'c', centre}});
  }
  return img;
}

}  // namespace

QImage brightGrass(int frame) {
  return grass(frame,
               {pal::kGrass, pal::kGrassDark, pal::kGrassLight, pal::kGrassDark, pal::kGrassDeep},
               true);
}

QImage darkGrass(int frame) {
  return grass(frame,
               {pal::kNightGrass, pal::kNightGrassDark, pal::kNightGrassLight, pal::kNightGrassDark,
                pal::kNightGrassDeep},
               false);
}

QImage rockyGround(int frame) {
  QImage img = filled(kW, kH, pal::kRockDark);
  ditherBands(img, 0, kH, {pal::kRockDark, pal::kRockDark, pal::kRockDeep});
  Pen p(&img);
  Rng rng(11);
  for (int i = 0; i < 30; ++i) {  // cracks
    int x = rng.next(kW), y = 2 + rng.next(kH - 3);
    p.line(x, y, x + 2 + rng.next(4), y + rng.next(3) - 1, pal::kRockDeep);
  }
  for (int i = 0; i < 26; ++i) {  // pebbles
    int x = rng.next(kW - 6), y = 1 + rng.next(kH - 5), w = 3 + rng.next(5), h = 2 + rng.next(3);
    QImage stone =
        outline(shade(mask(w + 2, h + 2, [&](Pen& q) { q.ellipse(1, 1, w, h, pal::kWhite); }),
                      pal::kRock, pal::kRockLight, pal::kRockDark, 1),
                pal::kRockDeep);
    put(img, stone, x - 1, y - 1);
  }
  // Glints: each frame lights its own half of the sparkles, the other half rests dim.
  for (int i = 0; i < 14; ++i) {
    int x = 3 + rng.next(kW - 6), y = 2 + rng.next(kH - 4);
    if ((i & 1) == frame)
      stamp(img, x - 1, y - 1, {".g.", "gwg", ".g."}, {{'g', pal::kGlint}, {'w', pal::kWhite}});
    else
      p.dot(x, y, pal::kRockLight);
  }
  return img;
}
