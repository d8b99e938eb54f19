// The about window's portrait: a friendly cartoon of the game's maker.
#include "art.h"
#include "pix.h"

// Each layer is a full 90x111 mask, so coordinates are portrait coordinates and later layers cover
// earlier ones: shirt, neck, collar, ears, face, hair, then stamped features.
QImage portrait() {
  QImage img = filled(90, 111, pal::kSkyMid);
  ditherBands(img, 0, 111, {pal::kSkyLow, pal::kSkyMid, pal::kSkyTop});
  // Shoulders in a blue shirt with an open collar.
  put(img, part(mask(90, 111, [](Pen& p) { p.ellipse(6, 78, 78, 60, pal::kWhite); }), pal::kShirt,
                0xff5890e0, pal::kShirtDark));
  // The neck rectangle runs to row 81 and is drawn after the shirt, so it covers the shirt's top
  // from row 78.
  put(img, part(mask(90, 111, [](Pen& p) { p.rect(37, 62, 16, 20, pal::kWhite); }), pal::kSkin,
                pal::kSkin, pal::kSkinDark));
  put(img,
      part(mask(90, 111,
                [](Pen& p) {
                  // The two collar triangles meet at (45, 92), forming an open V below the neck.
                  p.poly(QPolygon({QPoint(33, 78), QPoint(45, 92), QPoint(40, 78)}), pal::kWhite);
                  p.poly(QPolygon({QPoint(57, 78), QPoint(45, 92), QPoint(50, 78)}), pal::kWhite);
                }),
           pal::kWhite, pal::kWhite, pal::kSheetShade, 1));
  // Ears, face, hair.
  for (int x : {20, 62})
    put(img, part(mask(90, 111, [&](Pen& p) { p.ellipse(x, 38, 9, 13, pal::kWhite); }), pal::kSkin,
                  pal::kSkin, pal::kSkinDark, 1));
  // The face comes after the ears, hiding their inner halves; darkDepth 3 gives a thicker shadow
  // along the chin.
  put(img, part(mask(90, 111, [](Pen& p) { p.ellipse(24, 16, 42, 52, pal::kWhite); }), pal::kSkin,
                0xfff8d8b8, pal::kSkinDark, 3));
  put(img, part(mask(90, 111,
                     [](Pen& p) {
                       // The hair comes after the face; the two side rectangles reach row 37 to
                       // frame it.
                       p.ellipse(22, 10, 46, 24, pal::kWhite);
                       p.rect(22, 22, 6, 16, pal::kWhite);
                       p.rect(62, 22, 6, 16, pal::kWhite);
                       p.ellipse(38, 8, 22, 12, pal::kWhite);  // a tuft on top
                     }),
                pal::kHair, pal::kHairLight, 0xff3c2414, 2));
  const Legend f = {{'k', pal::kInk},   {'w', pal::kWhite},    {'r', pal::kBlush},
                    {'m', pal::kMouth}, {'s', pal::kSkinDark}, {'h', pal::kHair}};
  // Eyebrows, round glasses, eyes with a glint.
  stamp(img, 31, 30, {".hhhh."}, f);
  stamp(img, 49, 30, {".hhhh."}, f);
  // Both eyes use the same lens map; lenses span x 30 to 37 and 48 to 55, and the bridge stamped
  // at x 38 is ten pixels wide, filling exactly the gap.
  const Rows lens = {"..kkkk..", ".k....k.", "k..kk..k", "k.kwk..k",
                     "k..kk..k", ".k....k.", "..kkkk.."};
  stamp(img, 30, 33, lens, f);
  stamp(img, 48, 33, lens, f);
  stamp(img, 38, 36, {"kkkkkkkkkk"}, f);
  // Nose, cheeks and a broad smile.
  stamp(img, 44, 42, {".s", ".s", "ss"}, f);
  stamp(img, 30, 46, {"rr"}, f);
  stamp(img, 58, 46, {"rr"}, f);
  // The smile's corners sit one row above the mouth's top, turning its ends up.
  stamp(img, 36, 50, {"k................k"}, f);
  stamp(img, 37, 51, {"kwwwwwwwwwwwwwwk", ".kmmmmmmmmmmmmk.", "..kkkkkkkkkkkk.."}, f);
  return img;
}
