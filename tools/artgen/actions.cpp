// The frames of the pet's actions: eating, treatment, sleeping and bathing. Each frame is
// transparent around its subject so it sits on the action's own background.
#include <QTransform>

#include "art.h"
#include "dino.h"
#include "pix.h"

namespace {

const Legend kInkOnly = {{'k', pal::kInk}};

// A ham leg lying across, bone to the right; `meat` 5..0 is how much is left.
QImage hamLeg(int meat) {
  QImage img = blank(44, 28);
  // The bone: a shaft with two knobs at the far end.
  put(img, part(mask(44, 28,
                     [](Pen& p) {
                       p.rect(14, 12, 24, 5, pal::kWhite);
                       p.ellipse(35, 7, 7, 7, pal::kWhite);
                       p.ellipse(35, 15, 7, 7, pal::kWhite);
                     }),
                pal::kBone, pal::kWhite, pal::kBoneShade, 1));
  if (meat == 0) return img;
  const int left = 2 + (5 - meat) * 5, h = 10 + 2 * meat;
  QImage m = mask(44, 28, [&](Pen& p) { p.ellipse(left, 14 - h / 2, 34 - left, h, pal::kWhite); });
  // Bite marks along the eaten (left) edge.
  if (meat < 5)
    for (int y = 14 - h / 2; y < 14 + h / 2; y += 5)
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (dx * dx + dy * dy <= 5 && m.rect().contains(left + dx, y + dy))
            m.setPixel(left + dx, y + dy, pal::kClear);
  QImage ham = part(m, pal::kHam, pal::kHamLight, pal::kCrust, 3);
  if (meat < 5)  // a pale cut face shows where it was bitten
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < 44; ++x)
        if (qAlpha(m.pixel(x, y)) && !qAlpha(m.pixel(x - 2 < 0 ? 0 : x - 2, y)))
          ham.setPixel(x, y, pal::kHamLight);
  put(img, ham);
  return img;
}

QImage syringe(int fill) {  // fill 0..2
  QImage img = blank(44, 11);
  Pen p(&img);
  p.rect(0, 5, 10, 1, pal::kInk);  // needle
  put(img, part(mask(44, 11, [](Pen& q) { q.rect(10, 2, 22, 7, pal::kWhite); }), pal::kWaterLight,
                pal::kWhite, pal::kMetal, 1));
  p.rect(11, 4, fill * 10, 4, pal::kZ);
  int plunger = 32 - (2 - fill) * 10;  // the rod goes in as the dose goes out
  p.rect(plunger, 5, 40 - plunger, 1, pal::kMetalDark);
  p.rect(40, 1, 2, 9, pal::kInk);
  p.rect(9, 1, 2, 9, pal::kInk);
  for (int x = 14; x < 32; x += 4) p.dot(x, 3, pal::kInk);  // scale marks
  return img;
}

}  // namespace

QImage eating(int frame) {
  QImage img = blank(108, 90);
  const Look look = frame == 6  ? Look{Eyes::Closed, Mouth::Smile}
                    : frame % 2 ? Look{Eyes::Open, Mouth::Open}
                                : Look{Eyes::Open, Mouth::Chew};
  // The ham is held behind the snout, its bitten end always at the mouth.
  put(img, hamLeg(6 - frame), 57 - (frame - 1) * 5, 36);
  put(img, mirrored(dinoStanding(0, look, false)), 12, 30);
  put(img, mirrored(dinoArm()), 58, 47);
  if (frame >= 2 && frame <= 5)  // crumbs
    stamp(img, 60 + frame, 58 + frame % 2 * 3, {"h..", "...", "..h"}, {{'h', pal::kHamDark}});
  return img;
}

QImage treatment(int frame) {
  QImage img = blank(108, 90);
  const bool well = frame == 5;
  // Metal bed: head rail, foot rail, legs on wheels.
  auto rail = [&](int x, int top) {
    put(img, part(mask(108, 90,
                       [&](Pen& p) {
                         p.rect(x, top, 3, 84 - top, pal::kWhite);
                         p.rect(x + 9, top, 3, 84 - top, pal::kWhite);
                         p.rect(x, top, 12, 3, pal::kWhite);
                         p.rect(x, top + 8, 12, 2, pal::kWhite);
                       }),
                  pal::kMetal, pal::kMetalLight, pal::kMetalDark, 1));
  };
  rail(3, 34);
  stamp(img, 6, 37, {"wwrrww", "rrrrrr", "rrrrrr", "wwrrww", "wwrrww"},
        {{'w', pal::kWhite}, {'r', pal::kSignRed}});
  rail(92, 48);
  for (int x : {8, 96})
    stamp(img, x - 2, 84, {".kk.", "kwwk", "kwwk", ".kk."},
          {{'k', pal::kInk}, {'w', pal::kMetalDark}});
  put(img, part(mask(108, 90, [](Pen& p) { p.rect(6, 62, 94, 8, pal::kWhite); }), pal::kMetal,
                pal::kMetalLight, pal::kMetalDark, 1));
  // A pillow propped against the head rail, the pet sitting up against it.
  put(img, part(mask(108, 90, [](Pen& p) { p.ellipse(9, 34, 18, 26, pal::kWhite); }), pal::kSheet,
                pal::kWhite, pal::kSheetShade));
  put(img, mirrored(dinoStanding(0, well ? Look{} : Look{Eyes::Sick, Mouth::Flat}, false)), 14, 16);
  // Sheet over the legs.
  put(img, part(mask(108, 90,
                     [](Pen& p) {
                       p.rect(26, 54, 72, 10, pal::kWhite);
                       p.ellipse(30, 48, 36, 16, pal::kWhite);
                       p.ellipse(60, 52, 30, 12, pal::kWhite);
                     }),
                pal::kSheet, pal::kWhite, pal::kSheetShade, 2));
  put(img, mirrored(dinoArm()), 52, 47);
  if (!well)  // a drop of fever sweat
    stamp(img, 60, 18, {".k.", "kwk", "kbk", ".k."},
          {{'k', pal::kInk}, {'w', pal::kWaterLight}, {'b', pal::kWater}});
  if (frame <= 4) {
    // The syringe comes in, pricks the arm and empties.
    const int x[] = {0, 66, 56, 52, 52}, fill[] = {0, 2, 2, 1, 0};
    put(img, syringe(fill[frame]), x[frame], 45);
  } else {
    stamp(img, 58, 49, {"kkkk", "kppk", "kkkk"}, {{'k', pal::kInk}, {'p', pal::kSkin}});
  }
  return img;
}

QImage sleeping(int frame) {
  QImage img = blank(76, 92);
  auto wood = [](const QImage& m) { return part(m, pal::kWood, pal::kWoodLight, pal::kWoodDark); };
  // Head board with posts.
  put(img, wood(mask(76, 92, [](Pen& p) {
        p.rect(4, 26, 6, 60, pal::kWhite);
        p.rect(66, 26, 6, 60, pal::kWhite);
        p.ellipse(8, 20, 60, 24, pal::kWhite);
        p.rect(8, 32, 60, 14, pal::kWhite);
      })));
  for (int x : {3, 65})
    stamp(img, x, 22, {".kkkk.", "kwwwwk", "kWWWWk"},
          {{'k', pal::kInk}, {'w', pal::kWoodLight}, {'W', pal::kWood}});
  put(img, part(mask(76, 92, [](Pen& p) { p.ellipse(13, 38, 50, 20, pal::kWhite); }), pal::kSheet,
                pal::kWhite, pal::kSheetShade));
  // The head on the pillow, asleep.
  put(img, mirrored(dinoHead({Eyes::Closed, Mouth::Smile})), 24, 30);
  // Red blanket up to the chin, a white turned-down edge, the tail tip peeking out.
  put(img,
      part(mask(76, 92,
                [](Pen& p) {
                  p.poly(QPolygon({QPoint(58, 60), QPoint(70, 56), QPoint(72, 60), QPoint(62, 66)}),
                         pal::kWhite);
                }),
           pal::kDino, pal::kDinoLight, pal::kDinoDark, 1));
  QImage blanket = part(mask(76, 92,
                             [](Pen& p) {
                               p.rect(8, 52, 60, 28, pal::kWhite);
                               p.ellipse(8, 48, 60, 10, pal::kWhite);
                             }),
                        pal::kBlanket, pal::kBlanketLight, pal::kBlanketDark, 2);
  for (int y = 60; y < 79; y += 6)  // a woven stripe
    for (int x = 9; x < 67; ++x)
      if (qAlpha(blanket.pixel(x, y)) && blanket.pixel(x, y) != pal::kInk)
        blanket.setPixel(x, y, pal::kBlanketDark);
  put(img, blanket);
  put(img, part(mask(76, 92, [](Pen& p) { p.rect(9, 50, 58, 4, pal::kWhite); }), pal::kSheet,
                pal::kWhite, pal::kSheetShade, 1));
  // Foot board in front.
  put(img, wood(mask(76, 92, [](Pen& p) {
        p.rect(2, 74, 72, 10, pal::kWhite);
        p.rect(3, 74, 7, 17, pal::kWhite);
        p.rect(66, 74, 7, 17, pal::kWhite);
      })));
  // Two blue Zs drifting up from the sleeper, in two positions.
  // A pale rim keeps them readable on the night sky.
  const Rows small = {"wwwwwww", "wZZZZZw", "wwwwZZw", "wwwZZww", "wwZZwww", "wZZZZZw", "wwwwwww"};
  const Rows big = {"wwwwwwwww", "wZZZZZZZw", "wZZZZZZZw", "wwwwwZZww", "wwwwZZwww",
                    "wwwZZwwww", "wwZZwwwww", "wZZZZZZZw", "wZZZZZZZw", "wwwwwwwww"};
  const Legend zl = {{'w', 0xffd8e4ff}, {'Z', pal::kZ}};
  if (frame == 1) {
    stamp(img, 50, 14, small, zl);
    stamp(img, 62, 2, big, zl);
  } else {
    stamp(img, 56, 10, small, zl);
    stamp(img, 45, 0, big, zl);
  }
  return img;
}

QImage bathing(int frame) {
  QImage img = blank(108, 93);
  Pen p(&img);
  // Shower pipe from the top right, the head above the pet.
  put(img, part(mask(108, 93,
                     [](Pen& q) {
                       q.rect(96, 0, 4, 56, pal::kWhite);
                       q.rect(54, 4, 46, 4, pal::kWhite);
                       q.poly(
                           QPolygon({QPoint(44, 16), QPoint(50, 8), QPoint(60, 8), QPoint(66, 16)}),
                           pal::kWhite);
                     }),
                pal::kMetal, pal::kMetalLight, pal::kMetalDark, 1));
  // The pet sitting in the water, facing left.
  put(img, dinoStanding(0, {Eyes::Closed, Mouth::Open}, false), 28, 20);
  // Falling drops, shifted by half a step in the second frame.
  for (int col = 0; col < 6; ++col)
    for (int row = 0; row < 4; ++row) {
      int x = 46 + col * 4 + (row * (col - 2)) / 3,
          y = 20 + row * 8 + (frame == 2 ? 4 : 0) + (col % 2) * 2;
      if (y < 46)
        stamp(img, x, y, {"l", "w", "w", "d"},
              {{'l', pal::kWhite}, {'w', pal::kWaterLight}, {'d', pal::kWater}});
    }
  // The tub with feet, foam along the rim.
  put(img, part(mask(108, 93,
                     [](Pen& q) {
                       q.rect(6, 52, 90, 18, pal::kWhite);
                       q.ellipse(6, 56, 90, 30, pal::kWhite);
                       q.rect(3, 50, 96, 5, pal::kWhite);
                     }),
                pal::kSheet, pal::kWhite, pal::kSheetShade, 3));
  for (int x : {16, 80})
    stamp(img, x, 82, {"kkkkkk", "kyyyyk", ".kyyk.", ".kyyk.", "kyyyyk", "kkkkkk"},
          {{'k', pal::kInk}, {'y', pal::kSignYellowDark}});
  const int bubbles[][3] = {{8, 46, 5},  {14, 44, 6}, {22, 47, 4}, {70, 46, 5},
                            {78, 44, 6}, {86, 46, 5}, {92, 47, 4}, {28, 45, 3}};
  for (auto& b : bubbles)
    put(img,
        outline(shade(mask(b[2] + 2, b[2] + 2,
                           [&](Pen& q) { q.ellipse(1, 1, b[2], b[2], pal::kWhite); }),
                      pal::kWhite, pal::kWhite, pal::kWaterLight, 1),
                pal::kWater),
        b[0] - frame % 2, b[1]);
  put(img, dinoArm(), 30, 47);
  return img;
}
