// The 215 x 111 scenes behind the pet. Outdoor scenes end in their own ground strip from row 88,
// where the game lays the animated strip, so the strip joins without a seam.
#include <cmath>

#include "art.h"
#include "pix.h"
#include "wall.h"

namespace {

// The strip is 23 rows tall, so it starts at row 88 and ends on the last row.
constexpr int kW = 215, kH = 111, kStripTop = 88;

// Fills the opaque pixels of m on img with a dithered vertical blend.
void fillBands(QImage& img, const QImage& m, int y0, int y1, std::initializer_list<QRgb> cols) {
  // Rows of bands outside [y0, y1) stay at 0, so mask pixels there become transparent;
  // meadowGround covers them with the strip, and m must be kW x kH.
  QImage bands = filled(kW, kH, 0);
  ditherBands(bands, y0, y1, cols);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (qAlpha(m.pixel(x, y))) img.setPixel(x, y, bands.pixel(x, y));
}

// A soft halo: every other pixel of a ring, so the sky shows through.
void halo(QImage& img, int cx, int cy, int r, QRgb c) {
  // Level 6 lights 6 of every 16 pixels inside the circle.
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && img.rect().contains(x, y) &&
          bayer(x, y, 6))
        img.setPixel(x, y, c);
}

// The mask has a one-pixel margin all round for the outline and is placed so its centre lands on
// (cx, cy).
void disc(QImage& img, int cx, int cy, int r, QRgb base, QRgb light, QRgb dark, QRgb ink) {
  put(img,
      outline(shade(mask(2 * r + 3, 2 * r + 3,
                         [&](Pen& p) { p.ellipse(1, 1, 2 * r, 2 * r, pal::kWhite); }),
                    base, light, dark, 1),
              ink),
      cx - r - 1, cy - r - 1);
}

// A full-scene mask lets the ellipse run past the canvas; darkDepth 0 darkens only the lower-right
// diagonal edge.
void hill(QImage& img, QRect r, QRgb base, QRgb light, QRgb dark, QRgb ink) {
  put(img,
      outline(shade(mask(kW, kH, [&](Pen& p) { p.ellipse(r, pal::kWhite); }), base, light, dark, 0),
              ink));
}

// Green ground from the horizon down, with tufts, ending in the strip's first frame.
void meadowGround(QImage& img, int horizon, QRgb far, QRgb near, QRgb tuft, QImage strip) {
  QImage m = mask(kW, kH, [&](Pen& p) { p.rect(0, horizon, kW, kH - horizon, pal::kWhite); });
  // The blend stops at kStripTop, where the strip takes over.
  fillBands(img, m, horizon, kStripTop, {far, near});
  Pen p(&img);
  p.line(0, horizon, kW, horizon, tuft);
  // Fixed seed: tuft positions repeat every run; e.g. horizon 68 puts tufts on rows 71 to 87.
  Rng rng(3);
  for (int i = 0; i < 60; ++i) {
    int x = rng.next(kW), y = horizon + 3 + rng.next(kStripTop - horizon - 3);
    p.dot(x, y, tuft);
    p.dot(x - 1, y - 1, tuft);
    p.dot(x + 1, y - 1, tuft);
  }
  // The strip goes on last, covering the rows fillBands left transparent.
  put(img, strip, 0, kStripTop);
}

// Every sixth star is a small cross; the rest are single pixels alternating two colours.
void stars(QImage& img, int count, int bottom, quint32 seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    int x = rng.next(kW), y = rng.next(bottom);
    if (i % 6 == 0)
      stamp(img, x - 1, y - 1, {".s.", "sSs", ".s."}, {{'s', 0xff8890c0}, {'S', pal::kStar}});
    else
      img.setPixel(x, y, i % 2 ? pal::kStar : 0xff8890c0);
  }
}

// The canvas is two pixels larger than w x h, leaving room for the outline ring.
QImage cloud(int w, int h) {
  QImage m = mask(w + 2, h + 2, [&](Pen& p) {
    p.ellipse(1, h / 3, w / 2, h * 2 / 3, pal::kWhite);
    p.ellipse(w / 4, 1, w / 2, h - 2, pal::kWhite);
    p.ellipse(w / 2, h / 4, w / 2, h * 3 / 4, pal::kWhite);
    p.rect(w / 6, h / 2, w * 2 / 3, h / 2, pal::kWhite);
  });
  return outline(shade(m, pal::kCloud, pal::kWhite, pal::kCloudShade, 3), 0xff8cb4dc);
}

}  // namespace

QImage meadow() {
  QImage img = filled(kW, kH, pal::kSkyLow);
  // Rows below 70 keep the kSkyLow fill, but the ground starts at row 68 and covers them.
  ditherBands(img, 0, 70, {pal::kSkyTop, pal::kSkyMid, pal::kSkyLow});
  // The halo is drawn first and is larger than the sun's disc, so only a dotted ring shows round
  // it.
  halo(img, 184, 18, 17, pal::kSunGlow);
  disc(img, 184, 18, 10, pal::kSun, pal::kWhite, pal::kSignYellow, pal::kSignYellowDark);
  // Far hill first, then the near hill over it.
  hill(img, QRect(120, 46, 150, 60), pal::kHillFar, 0xffa8e0b4, pal::kHillFar, 0xff5ca070);
  hill(img, QRect(-50, 50, 170, 60), pal::kHill, pal::kGrassLight, pal::kHill, pal::kGrassDark);
  meadowGround(img, 68, pal::kGrassLight, pal::kGrass, pal::kGrassDark, brightGrass(0));
  return img;
}

QImage cloudySky() {
  QImage img = filled(kW, kH, pal::kSkyMid);
  ditherBands(img, 0, 74, {pal::kDeepSky, pal::kSkyTop, pal::kSkyMid});
  put(img, cloud(46, 20), 10, 10);
  put(img, cloud(60, 24), 92, 4);
  put(img, cloud(38, 16), 166, 24);
  put(img, cloud(30, 13), 58, 40);
  hill(img, QRect(-20, 58, 260, 40), pal::kHillFar, 0xffa8e0b4, pal::kHillFar, 0xff5ca070);
  meadowGround(img, 72, pal::kGrassLight, pal::kGrass, pal::kGrassDark, brightGrass(0));
  return img;
}

QImage moonNight() {
  QImage img = filled(kW, kH, pal::kNight);
  ditherBands(img, 0, 74, {pal::kNightTop, pal::kNight, pal::kNightLow});
  stars(img, 46, 62, 5);
  // Crater masks are left unshaded, so they keep kMoonShade inside a lighter ring.
  halo(img, 160, 24, 21, 0xff4a5090);
  disc(img, 160, 24, 14, pal::kMoon, pal::kWhite, pal::kMoonShade, 0xffb0a478);
  for (auto [x, y, r] : {std::tuple{154, 19, 3}, {165, 29, 2}, {163, 16, 1}, {152, 30, 1}})
    put(img,
        outline(mask(2 * r + 1, 2 * r + 1,
                     [&](Pen& p) { p.ellipse(0, 0, 2 * r, 2 * r, pal::kMoonShade); }),
                0xffcfc290),
        x - r, y - r);
  hill(img, QRect(-40, 52, 180, 50), 0xff1e3c3a, 0xff2c5048, 0xff1e3c3a, 0xff10202a);
  hill(img, QRect(110, 58, 160, 40), 0xff1a3430, 0xff284840, 0xff1a3430, 0xff10202a);
  meadowGround(img, 72, pal::kNightGrassLight, pal::kNightGrass, pal::kNightGrassDeep,
               darkGrass(0));
  return img;
}

QImage caveMouth() {
  QImage img = filled(kW, kH, pal::kSkyMid);
  ditherBands(img, 0, 40, {pal::kSkyTop, pal::kSkyMid, pal::kSkyLow});
  // The cliff: one big rock mass, then boulders for texture.
  QImage cliff = mask(kW, kH, [](Pen& p) {
    p.ellipse(-60, 6, 335, 220, pal::kWhite);
    p.ellipse(-30, 0, 90, 60, pal::kWhite);
    p.ellipse(150, -4, 100, 60, pal::kWhite);
  });
  // With dark equal to base and darkDepth 0, the mass shows only a light top rim.
  QImage rock = shade(cliff, pal::kRock, pal::kRockLight, pal::kRock, 0);
  Rng rng(17);
  for (int i = 0; i < 70; ++i) {
    // Boulders may start off the left edge or low down; putInside clips each to the cliff.
    int w = 10 + rng.next(18), h = 7 + rng.next(10), x = rng.next(kW) - 5, y = rng.next(100);
    QImage b =
        outline(shade(mask(w + 2, h + 2, [&](Pen& p) { p.ellipse(1, 1, w, h, pal::kWhite); }),
                      pal::kRock, pal::kRockLight, pal::kRockDark, 2),
                pal::kRockDeep);
    putInside(rock, b, x, y);
  }
  // The whole rock is outlined once, after all boulders.
  put(img, outline(rock, pal::kRockDeep));
  // Moss on the top of the cliff.
  Pen p(&img);
  // Per column, moss starts at the first cliff row within the top 60; columns that are multiples
  // of 5 get three pixels, the rest two.
  for (int x = 0; x < kW; ++x)
    for (int y = 0; y < 60; ++y)
      if (qAlpha(cliff.pixel(x, y))) {
        for (int d = 0; d < 2 + (x * 7 % 5 == 0); ++d)
          p.dot(x, y + d, d ? pal::kGrass : pal::kGrassLight);
        break;
      }
  // The opening: a dark arch fading to black inside, with teeth of rock hanging from its lip.
  QImage arch = mask(kW, kH, [](Pen& p) { p.ellipse(52, 26, 112, 120, pal::kWhite); });
  // The gradient starts at row 26, the arch's top.
  QImage dark = filled(kW, kH, 0);
  // kCave is listed twice, so the last third of the rows settles into solid kCave.
  ditherBands(dark, 26, kH, {0xff2a2430, 0xff1c1822, pal::kCave, pal::kCave});
  // rim is the arch plus its one-pixel ring; arch pixels take the gradient, ring pixels kRockDeep.
  QImage rim = outline(arch, pal::kRockDeep);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (qAlpha(rim.pixel(x, y)))
        img.setPixel(x, y, qAlpha(arch.pixel(x, y)) ? dark.pixel(x, y) : pal::kRockDeep);
  // Each pair is a tooth's column and its length in rows.
  for (auto [x, len] : {std::pair{70, 10}, {84, 15}, {99, 9}, {116, 13}, {131, 8}, {146, 11}}) {
    // 26 stays only if the column misses the arch entirely.
    int top = 26;
    for (int y = 0; y < kH; ++y)
      if (qAlpha(arch.pixel(x, y))) {
        top = y;
        break;
      }
    // A tooth starts two rows above the lip and hangs len rows below it.
    put(img, part(mask(kW, kH,
                       [&](Pen& q) {
                         q.poly(QPolygon({QPoint(x - 4, top - 2), QPoint(x + 4, top - 2),
                                          QPoint(x, top + len)}),
                                pal::kWhite);
                       }),
                  pal::kRockDark, pal::kRock, pal::kRockDeep, 1));
  }
  // sleepSky and the rooms carry no strip; this cave uses frame 0 of the rocky one.
  put(img, rockyGround(0), 0, kStripTop);
  return img;
}

QImage sleepSky() {
  QImage img = filled(kW, kH, pal::kNight);
  ditherBands(img, 0, 86, {pal::kNightTop, pal::kNight, pal::kNightLow});
  stars(img, 16, 70, 23);
  // A thin crescent: a disc with a sky-coloured disc bitten out of it.
  disc(img, 26, 18, 9, pal::kMoon, pal::kWhite, pal::kMoonShade, 0xffb0a478);
  // A second copy of the same sky gradient, so bitten pixels match the background exactly.
  QImage bite = filled(kW, kH, 0);
  ditherBands(bite, 0, 86, {pal::kNightTop, pal::kNight, pal::kNightLow});
  // The bite circle is centred at (31, 15), off the moon's (26, 18), with radius squared 80,
  // leaving a crescent on the lower left; stars inside it are erased too.
  for (int y = 6; y < 30; ++y)
    for (int x = 20; x < 40; ++x)
      if ((x - 31) * (x - 31) + (y - 15) * (y - 15) <= 80) img.setPixel(x, y, bite.pixel(x, y));
  // This scene paints its own ground from row 86 instead of using a strip.
  QImage ground = mask(kW, kH, [](Pen& p) { p.rect(0, 86, kW, 25, pal::kWhite); });
  fillBands(img, ground, 86, kH, {pal::kNightGrass, pal::kNightGrassDark, pal::kNightGrassDeep});
  Pen p(&img);
  p.line(0, 86, kW, 86, pal::kNightGrassLight);
  Rng rng(29);
  for (int i = 0; i < 80; ++i) {
    // Blades sit on rows 89 to 110 and lean left or right by turns.
    int x = rng.next(kW), y = 89 + rng.next(22);
    p.line(x, y, x + (i % 2 ? 1 : -1), y - 2, i % 3 ? pal::kNightGrassDeep : pal::kNightGrassLight);
  }
  return img;
}

QImage bathroom() {
  QImage img = filled(kW, kH, pal::kTile);
  // Wall of square tiles with a darker border row.
  for (int y = 0; y < 84; ++y)
    for (int x = 0; x < kW; ++x) {
      // Tiles are 12 pixels square; the darker border band is the fifth tile row, rows 48 to 59.
      int tx = x % 12, ty = y % 12;
      bool band = y / 12 == 4;
      QRgb c = band ? pal::kTileDark : pal::kTile;
      // Column or row 0 of each tile is grout, 1 is the highlight.
      if (tx == 0 || ty == 0)
        c = band ? pal::kTileDeep : pal::kTileDark;
      else if (tx == 1 || ty == 1)
        c = band ? pal::kTile : pal::kTileLight;
      img.setPixel(x, y, c);
    }
  // Floor: a blue-and-white chequer.
  for (int y = 84; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Chequer cells are 9 wide and 7 tall.
      bool odd = ((x / 9) + ((y - 84) / 7)) & 1;
      img.setPixel(x, y, odd ? pal::kTileDeep : pal::kTileLight);
    }
  Pen p(&img);
  p.rect(0, 84, kW, 1, pal::kInk);
  p.rect(0, 85, kW, 1, pal::kTileDark);
  // A mirror on the left, a towel on a rail on the right.
  put(img,
      part(mask(32, 40, [](Pen& q) { q.ellipse(1, 1, 28, 36, pal::kWhite); }), pal::kMetal,
           pal::kMetalLight, pal::kMetalDark),
      10, 10);
  // The glass is inset three pixels inside the frame.
  put(img,
      shade(mask(32, 40, [](Pen& q) { q.ellipse(4, 4, 22, 30, pal::kWhite); }), pal::kWaterLight,
            pal::kWhite, pal::kWater, 3),
      10, 10);
  p.line(18, 20, 22, 16, pal::kWhite);
  p.line(18, 24, 26, 16, pal::kWhite);
  // The rail is three rows tall with a light top row; the towel hangs from row 27 just under it.
  p.rect(172, 26, 34, 3, pal::kMetalDark);
  p.rect(172, 26, 34, 1, pal::kMetalLight);
  put(img,
      part(mask(30, 36, [](Pen& q) { q.rect(1, 1, 24, 32, pal::kWhite); }), pal::kPink, 0xfffcc8e0,
           pal::kPinkDark),
      176, 27);
  p.rect(178, 52, 23, 2, pal::kWhite);
  p.rect(178, 55, 23, 1, pal::kWhite);
  return img;
}

QImage stoneRoom() {
  QImage img = filled(kW, kH, pal::kMortar);
  stoneWall(img, 80, 41);
  // Floor tiles in perspective toward a point above the room's centre.
  const int top = 80, vx = 107, vy = 30;
  for (int y = top; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // y - vy is at least 50, so there is no division by zero; depth runs from 6 at row 80 to
      // about 3.75 at row 110, and across at row 80, column 0 is -17.12.
      double depth = 300.0 / (y - vy), across = (x - vx) * 8.0 / (y - vy);
      double fu = across - std::floor(across), fv = depth - std::floor(depth);
      // The depth-line threshold grows with depth: 0.36 at depth 6, 0.24 at depth 4.
      bool line = fu < 0.09 || fv < 0.06 * (depth);
      // std::floor keeps the chequer alternating across negative across values.
      bool odd = (int(std::floor(across)) + int(std::floor(depth))) & 1;
      img.setPixel(x, y, line ? pal::kFloorDark : odd ? pal::kFloor : pal::kFloorLight);
    }
  Pen p(&img);
  // A three-row wooden skirting board along the top of the floor.
  p.rect(0, top - 3, kW, 3, pal::kWoodDark);
  p.rect(0, top - 3, kW, 1, pal::kWood);
  // A small window with sky on the left wall.
  put(img,
      part(mask(32, 30, [](Pen& q) { q.rect(1, 1, 28, 26, pal::kWhite); }), pal::kWood,
           pal::kWoodLight, pal::kWoodDark),
      10, 14);
  QImage sky = filled(22, 20, pal::kSkyMid);
  ditherBands(sky, 0, 20, {pal::kSkyTop, pal::kSkyLow});
  put(img, sky, 14, 18);
  // Wooden cross bars split the pane into four.
  p.rect(24, 18, 2, 20, pal::kWood);
  p.rect(14, 27, 22, 2, pal::kWood);
  return img;
}
