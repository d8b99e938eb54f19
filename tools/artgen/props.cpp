// Things that stand in the scene: the tree in three sizes and the birthday cake.
#include <vector>

#include "art.h"
#include "pix.h"

namespace {

// One entry per tree size; tree(size) reads kTrees[size - 1], so size must be 1, 2 or 3.
struct TreeShape {
  int trunkTop, trunkWidth;
  // Order matters: each later clump's edge is drawn over earlier clumps.
  std::vector<QRect> blobs;  // leaf clumps, back to front
  std::vector<QPoint> apples;
};

// All coordinates are inside tree()'s 59x100 canvas.
const TreeShape kTrees[] = {
    {56, 3, {{20, 45, 13, 11}, {28, 44, 12, 11}, {23, 36, 13, 12}}, {}},
    {36,
     5,
     {{9, 34, 18, 14},
      {33, 33, 18, 15},
      {13, 22, 18, 16},
      {27, 19, 20, 18},
      {19, 12, 20, 16},
      {17, 32, 24, 18}},
     {{20, 30}, {38, 38}}},
    {28,
     9,
     {{1, 22, 22, 22},
      {36, 20, 22, 24},
      {9, 5, 22, 22},
      {27, 3, 24, 22},
      {3, 38, 22, 18},
      {33, 38, 24, 18},
      {16, 16, 26, 24},
      {16, 40, 26, 18}},
     {{12, 30}, {44, 28}, {26, 46}, {34, 12}, {20, 14}}},
};

constexpr int kGround = 82;  // where the trunk meets the grass

}  // namespace

QImage tree(int size) {
  const TreeShape& t = kTrees[size - 1];
  QImage img = blank(59, 100);
  // cx is the canvas's middle column; half truncates, so a trunk width of 5 gives half 2.
  const int cx = 29, half = t.trunkWidth / 2;
  // Trunk with a flared foot.
  put(img,
      part(mask(59, 100,
                [&](Pen& p) {
                  // The trunk narrows to its given width at the top and widens by size pixels on
                  // each side at the foot, over its last four rows.
                  p.poly(
                      QPolygon({QPoint(cx - half, t.trunkTop), QPoint(cx + half + 1, t.trunkTop),
                                QPoint(cx + half + 1, kGround - 4),
                                QPoint(cx + half + 1 + size, kGround),
                                QPoint(cx - half - size, kGround), QPoint(cx - half, kGround - 4)}),
                      pal::kWhite);
                  // Sizes 2 and 3 get a thin branch slanting up and right from the trunk.
                  if (size > 1) p.line(cx, t.trunkTop + 8, cx + 10, t.trunkTop - 4, pal::kWhite);
                }),
           pal::kBark, pal::kWoodLight, pal::kBarkDark, 0));
  // Leaf clumps: one silhouette with a dark ink edge, clumps inside edged in dark leaf.
  QImage crown = shade(mask(59, 100,
                            [&](Pen& p) {
                              for (const QRect& b : t.blobs) p.ellipse(b, pal::kWhite);
                            }),
                       pal::kLeaf, pal::kLeafLight, pal::kLeafDark);
  for (const QRect& b : t.blobs) {
    QImage clump = outline(shade(mask(59, 100, [&](Pen& p) { p.ellipse(b, pal::kWhite); }),
                                 pal::kLeaf, pal::kLeafLight, pal::kLeafDark, 2),
                           pal::kLeafDark);
    // putInside keeps clump edges from spilling past the silhouette, and later clumps overwrite
    // earlier ones.
    putInside(crown, clump);
  }
  // Apples go on before the crown's outline so they count as part of its shape.
  for (const QPoint& a : t.apples)
    stamp(crown, a.x(), a.y(), {".k.", "rwr", "rRr", ".r."},
          {{'k', pal::kBarkDark}, {'r', pal::kRed}, {'R', 0xffa01c1c}, {'w', pal::kWhite}});
  put(img, outline(crown));
  return img;
}

QImage cake() {
  QImage img = blank(59, 58);
  // Plate.
  put(img, part(mask(59, 58, [](Pen& p) { p.ellipse(3, 42, 53, 9, pal::kWhite); }),
                pal::kMetalLight, pal::kWhite, pal::kMetal, 1));
  // Two pink tiers, each a drum: a body with a rounded bottom and an iced top.
  auto tier = [&](int x, int y, int w, int h) {
    // A tier is a rectangle from y + 4 with an ellipse rounding its bottom and another forming its
    // top.
    put(img, part(mask(59, 58,
                       [&](Pen& p) {
                         p.rect(x, y + 4, w, h - 4, pal::kWhite);
                         p.ellipse(x, y + h - 5, w, 8, pal::kWhite);
                         p.ellipse(x, y, w, 9, pal::kWhite);
                       }),
                  pal::kPink, 0xfffcc8e0, pal::kPinkDark, 3));
    // Drip lengths cycle 3, 4, 5 as dx/6 runs 0, 1, 2; e.g. dx 9 gives length 4.
    QImage icing = shade(mask(59, 58,
                              [&](Pen& p) {
                                p.ellipse(x + 1, y + 1, w - 2, 8, pal::kWhite);
                                for (int dx = 3; dx < w - 3; dx += 6)  // drips
                                  p.rect(x + dx, y + 5, 2, 3 + (dx / 6) % 3, pal::kWhite);
                              }),
                         pal::kWhite, pal::kWhite, 0xffe8e0f0, 0);
    // The icing is shaded with no outline so it blends into the tier's own edge.
    put(img, icing);
    // Sprinkles alternate: dx 5 sits on the tier's bottom row in yellow, dx 12 two rows higher in
    // the other colour.
    for (int dx = 5; dx < w - 4; dx += 7)  // sprinkles
      img.setPixel(x + dx, y + h - 1 - (dx / 7) % 2 * 2, (dx / 7) % 2 ? pal::kZ : pal::kYellow);
  };
  // The lower tier is drawn first so the upper one overlaps it.
  tier(7, 27, 45, 16);
  tier(14, 15, 31, 12);
  // Candles with flames.
  for (int i = 0; i < 3; ++i) {
    // The middle candle stands two rows taller.
    int x = 20 + 8 * i, top = 6 + (i == 1 ? -2 : 0);
    Pen p(&img);
    // The holder's height grows as top shrinks so all three end on row 22: top 6 gives rows 11 to
    // 22, top 4 rows 9 to 22.
    p.rect(x - 1, top + 5, 5, 14 - (top - 4), pal::kInk);
    // Stripes switch colour every two rows up to row 18.
    for (int y = top + 6; y < 19; ++y) p.rect(x, y, 3, 1, (y / 2) % 2 ? pal::kWhite : pal::kZ);
    // The flame starts two rows above top.
    stamp(img, x - 1, top - 2, {"..k..", ".kyk.", "kyoyk", "kyoyk", ".kyk."},
          {{'k', pal::kInk}, {'y', pal::kYellow}, {'o', pal::kOrange}});
  }
  // A cherry on top of the lower tier, on each side.
  for (int x : {10, 44})
    stamp(img, x, 26, {".kk.", "krrk", "kRrk", ".kk."},
          {{'k', pal::kInk}, {'r', pal::kRed}, {'R', 0xffa01c1c}});
  return img;
}
