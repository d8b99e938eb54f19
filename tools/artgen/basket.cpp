// The basketball window: the court behind, the ball, the hoop and the aiming markers.
#include "art.h"
#include "pix.h"
#include "wall.h"

QImage court() {
  QImage img = filled(250, 300, pal::kMortar);
  stoneWall(img, 232, 53);
  // Striped wooden floor, stripes widening toward the viewer.
  for (int y = 232, i = 0, h = 4; y < 300; y += h, ++i, h += 1)
    Pen(&img).rect(0, y, 250, h, i % 2 ? pal::kFloor : pal::kFloorLight);
  Pen p(&img);
  p.rect(0, 229, 250, 3, pal::kWoodDark);
  p.rect(0, 229, 250, 1, pal::kWood);
  p.rect(0, 256, 250, 2, pal::kWhite);  // a court line
  // Pole on a weighted foot, standing behind the hoop.
  put(img, part(mask(250, 300, [](Pen& q) { q.rect(120, 96, 10, 150, pal::kWhite); }), pal::kMetal,
                pal::kMetalLight, pal::kMetalDark, 0));
  put(img, part(mask(250, 300, [](Pen& q) { q.rect(108, 240, 34, 12, pal::kWhite); }),
                pal::kMetalDark, pal::kMetal, 0xff4c5460, 2));
  // Backboard with its target square right above the rim. The score labels stand on the board
  // (x 85 to 166, y 56 to 84), so the square keeps below them and their area stays plain.
  put(img, part(mask(250, 300, [](Pen& q) { q.rect(81, 40, 89, 60, pal::kWhite); }), pal::kWhite,
                pal::kWhite, pal::kSheetShade, 2));
  p.rect(84, 43, 83, 54, pal::kSheet);
  p.rect(84, 43, 83, 1, pal::kWhite);
  for (int t = 0; t < 2; ++t) {
    p.rect(110 + t, 86 + t, 30 - 2 * t, 1, pal::kSignRed);
    p.rect(110 + t, 86 + t, 1, 12 - t, pal::kSignRed);
    p.rect(139 - t, 86 + t, 1, 12 - t, pal::kSignRed);
  }
  return img;
}

QImage ball() {
  QImage img = blank(40, 40);
  put(img, part(mask(40, 40, [](Pen& p) { p.ellipse(2, 2, 35, 35, pal::kWhite); }), pal::kBall,
                pal::kBallLight, pal::kBallDark, 3));
  Pen p(&img);
  // Seams: one across, one down, two curved ones at the sides.
  p.line(3, 20, 36, 20, pal::kInk);
  p.line(20, 3, 20, 36, pal::kInk);
  for (int y = 5; y <= 35; ++y) {
    int d = (y - 20) * (y - 20) / 28;
    p.dot(9 + d, y, pal::kInk);
    p.dot(31 - d, y, pal::kInk);
  }
  stamp(img, 10, 7, {".ww", "ww."}, {{'w', pal::kBallLight}});
  return img;
}

QImage hoop() {
  QImage img = blank(60, 60);
  Pen p(&img);
  // Net: white cords narrowing downward, crossed in diamonds.
  const int top = 8, bottom = 50;
  for (int i = 0; i <= 8; ++i) {
    int x0 = 6 + i * 6, x1 = 17 + i * 3;
    p.line(x0, top, x1 + (i < 4 ? 3 : i > 4 ? -3 : 0), bottom, pal::kWhite);
  }
  for (int y = top + 6; y <= bottom; y += 7) {
    int inset = (y - top) * 11 / (bottom - top);
    for (int x = 6 + inset; x <= 54 - inset; ++x)
      if ((x + y) % 2 == 0) p.dot(x, y, pal::kSheetShade);
  }
  QImage net = outline(img.copy(), 0xff6c7480);
  img = net;
  // Orange rim seen slightly from below, with the bracket behind it.
  put(img, part(mask(60, 60, [](Pen& q) { q.rect(26, 0, 8, 5, pal::kWhite); }), pal::kMetal,
                pal::kMetalLight, pal::kMetalDark, 1));
  QImage ring = mask(60, 60, [](Pen& q) { q.ellipse(3, 3, 54, 11, pal::kWhite); });
  QImage hole = mask(60, 60, [](Pen& q) { q.ellipse(6, 5, 48, 7, pal::kWhite); });
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (qAlpha(hole.pixel(x, y))) ring.setPixel(x, y, pal::kClear);
  put(img, part(ring, pal::kOrange, pal::kBallLight, pal::kBallDark, 1));
  return img;
}

QImage marker(bool upright) {
  // Drawn upright; the lying marker is the same turned a quarter.
  QImage img = blank(10, 50);
  Pen p(&img);
  p.rect(4, 6, 2, 38, pal::kSignRed);
  const Legend l = {{'k', pal::kInk}, {'r', pal::kSignRed}, {'y', pal::kYellow}};
  stamp(img, 0, 0,
        {"kkkkkkkkkk", "kyyyyyyyyk", ".kyyyyyyk.", "..kyyyyk..", "...kyyk...", "....kk...."}, l);
  stamp(img, 0, 44,
        {"....kk....", "...kyyk...", "..kyyyyk..", ".kyyyyyyk.", "kyyyyyyyyk", "kkkkkkkkkk"}, l);
  p.rect(3, 6, 1, 38, pal::kInk);
  p.rect(6, 6, 1, 38, pal::kInk);
  return upright ? img : img.transformed(QTransform().rotate(90));
}
