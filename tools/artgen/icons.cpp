// The icons: window smiley, attention sign, weight warning and the mini-game's happy face.
#include "art.h"
#include "pix.h"

namespace {

// A filled yellow disc inset by one pixel; the last argument to part grows with size, 3 at 32 and
// 1 at 16.
QImage yellowDisc(int size) {
  QImage img = blank(size, size);
  put(img, part(mask(size, size, [&](Pen& p) { p.ellipse(1, 1, size - 3, size - 3, pal::kWhite); }),
                pal::kSignYellow, pal::kYellow, pal::kSignYellowDark, size / 10));
  return img;
}

// One stamp legend shared by every face drawn on the yellow disc.
const Legend kFace = {{'k', pal::kInk}, {'r', pal::kBlush}, {'m', pal::kMouth}, {'w', pal::kWhite}};

}  // namespace

QImage smiley(int size) {
  QImage img = yellowDisc(size);
  // The large face uses fixed pixel positions laid out for a 32 pixel canvas; smaller sizes get a
  // simpler two-row face.
  if (size >= 32) {
    stamp(img, 10, 9, {"kk", "kk", "kk", "kk"}, kFace);
    stamp(img, 19, 9, {"kk", "kk", "kk", "kk"}, kFace);
    stamp(img, 7, 17,
          {"k................k", ".k..............k.", "..kk..........kk..", "....kkkkkkkkkk...."},
          kFace);
  } else {
    stamp(img, 5, 4, {"k..k", "k..k"}, kFace);
    stamp(img, 3, 8, {"k......k", ".kkkkkk."}, kFace);
  }
  return img;
}

// A bold "!" with a rounded top and a round dot, 4 pixels wide.
const Rows kBang = {".xx.", "xxxx", "xxxx", "xxxx", "xxxx", "xxxx", ".xx.", ".xx.",
                    ".xx.", "....", "....", ".xx.", "xxxx", "xxxx", ".xx."};

QImage attention() {
  QImage img = yellowDisc(32);
  // The 4-column mark covers columns 14 to 17 and rows 8 to 22 of the disc.
  stamp(img, 14, 8, kBang, {{'x', pal::kInk}});
  return img;
}

QImage warning() {
  QImage img = blank(32, 32);
  put(img, part(mask(32, 32,
                     [](Pen& p) {
                       p.poly(QPolygon({QPoint(15, 2), QPoint(17, 2), QPoint(30, 27),
                                        QPoint(29, 29), QPoint(3, 29), QPoint(2, 27)}),
                              pal::kWhite);
                     }),
                pal::kSignRed, 0xfff06060, pal::kSignRedDark, 2));
  // White on red, and three rows lower than on the disc, so it sits in the wider lower part of the
  // triangle.
  stamp(img, 14, 11, kBang, {{'x', pal::kWhite}});
  return img;
}

QImage happyFace() {
  QImage img = yellowDisc(32);
  // Laughing eyes shut in arcs, rosy cheeks, a wide open grin.
  stamp(img, 8, 10, {".kk.", "k..k"}, kFace);
  stamp(img, 19, 10, {".kk.", "k..k"}, kFace);
  stamp(img, 6, 15, {"rr", "rr"}, kFace);
  stamp(img, 23, 15, {"rr", "rr"}, kFace);
  // The grin: an ink rim, a white row of teeth, then mouth colour with two blush pixels inside.
  stamp(img, 9, 17,
        {"kkkkkkkkkkkk", "kwwwwwwwwwwk", ".kmmmmmmmmk.", "..kmmrrmmk..", "...kkkkkk..."}, kFace);
  return img;
}
