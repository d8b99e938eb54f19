/*
 * Draws the pet from masks filled with its skin tones: private helpers make a leg, the back spikes
 * and a skin fill, and the public functions stack these onto blank canvases with put, each layer
 * covering the ones placed before it. dinoHead stamps eyes and mouth over the head shape according
 * to a Look. dinoStanding layers back leg, spikes, body, belly, head, front leg and arm, with the
 * stride choosing where the legs stand. dinoBack builds the rear view the same way on a larger
 * canvas.
 */
#include "dino.h"

#include "pix.h"

namespace {

// The pet's three skin tones, shared by the head, arm, body and every part of the rear view.
QImage skin(const QImage& m) {
  return part(m, pal::kDino, pal::kDinoLight, pal::kDinoDark);
}

// The far leg is in shadow so the two legs read apart.
QImage leg(int x, bool far) {
  // The leg is drawn at its final place on a full 60 x 60 canvas, so put needs no offset; x is the
  // thigh's left edge and the foot reaches 3 pixels further left.
  QImage m = mask(60, 60, [&](Pen& p) {
    p.ellipse(x, 38, 10, 10, pal::kWhite);
    p.rect(x + 1, 44, 8, 4, pal::kWhite);
    p.ellipse(x - 3, 45, 12, 6, pal::kWhite);  // foot, toes to the left
  });
  QImage leg = far ? part(m, pal::kDinoDark, pal::kDino, 0xff23602a)
                   : part(m, pal::kDino, pal::kDinoLight, pal::kDinoDark);
  Pen p(&leg);
  // Three claw dots on row 49, two pixels apart, starting 2 pixels left of x.
  for (int i = 0; i < 3; ++i) p.dot(x - 2 + 2 * i, 49, pal::kBelly);  // claws
  return leg;
}

QImage spikes(int dy) {
  QImage m = mask(60, 60, [&](Pen& p) {
    // Spike tips run from the top of the back down toward the tail on the right; dy moves them all
    // with the body's bob.
    const int pts[][2] = {{27, 8}, {33, 13}, {38, 22}, {44, 28}, {50, 32}};
    for (auto& s : pts) {
      int x = s[0], y = s[1] + dy;
      p.poly(QPolygon({QPoint(x - 3, y + 4), QPoint(x + 1, y - 2), QPoint(x + 4, y + 4)}),
             pal::kWhite);
    }
  });
  return part(m, pal::kSpike, pal::kYellow, pal::kSpikeDark, 1);
}

}  // namespace

QImage dinoHead(Look look) {
  QImage m = mask(32, 24, [](Pen& p) {
    p.ellipse(9, 1, 22, 20, pal::kWhite);  // skull
    p.ellipse(1, 7, 18, 14, pal::kWhite);  // rounded snout
  });
  QImage head = skin(m);
  const Legend l = {{'k', pal::kInk},  {'w', pal::kWhite}, {'g', pal::kDinoDark},
                    {'G', pal::kDino}, {'r', pal::kBlush}, {'m', pal::kMouth}};
  switch (look.eyes) {
    case Eyes::Open:
      stamp(head, 13, 4, {".kkkk.", "kwwwwk", "kkwwwk", "kkkwwk", "kkkwwk", "kwwwwk", ".kkkk."}, l);
      break;
    case Eyes::Closed:
      stamp(head, 13, 9, {"k....k", ".kkkk."}, l);
      break;
    case Eyes::Sick:
      stamp(head, 13, 5, {".kkkk.", "kggggk", "kkkkkk", "kwkkwk", "kwkwwk", ".kkkk."}, l);
      break;
  }
  stamp(head, 4, 11, {"k"}, l);  // nostril
  stamp(head, 17, 14, {"rr"}, l);
  switch (look.mouth) {
    case Mouth::Smile:
      stamp(head, 3, 15, {"k........k", ".kkkkkkkk."}, l);
      break;
    case Mouth::Open:
      stamp(head, 3, 14, {"kkkkkkkk", ".kmmmmk.", "..kkkk.."}, l);
      break;
    case Mouth::Chew:
      stamp(head, 3, 15, {"kkkkkkk", ".kmmk.."}, l);
      break;
    case Mouth::Flat:
      stamp(head, 3, 16, {".kkkkkkk"}, l);
      break;
  }
  return head;
}

QImage dinoArm() {
  QImage m = mask(10, 8, [](Pen& p) {
    p.ellipse(2, 1, 8, 5, pal::kWhite);
    p.rect(1, 3, 3, 3, pal::kWhite);
  });
  return skin(m);
}

QImage dinoStanding(int stride, Look look, bool withArm) {
  // Any negative stride puts the front leg at x 21 and the back one at 33, any positive stride
  // swaps them, and zero sets them close at 26 and 30; stride -1 gives front 21, back 33, bob 0.
  const int front = stride < 0 ? 21 : stride > 0 ? 33 : 26;
  const int back = stride < 0 ? 33 : stride > 0 ? 21 : 30;
  const int bob = stride == 0 ? -1 : 0;  // legs together lift the body a little

  QImage img = blank(60, 60);
  // The back leg and spikes go first so the body covers their upper ends.
  put(img, leg(back, true));
  put(img, spikes(bob));

  QImage body = skin(mask(60, 60, [&](Pen& p) {
    p.ellipse(18, 25 + bob, 28, 23, pal::kWhite);
    p.poly(QPolygon({QPoint(38, 29 + bob), QPoint(50, 32 + bob), QPoint(57, 30 + bob),
                     QPoint(58, 33 + bob), QPoint(52, 40 + bob), QPoint(40, 46 + bob)}),
           pal::kWhite);
  }));
  // The lighter belly, kept inside the body's outline.
  QImage belly = shade(mask(60, 60, [&](Pen& p) { p.ellipse(19, 31 + bob, 17, 16, pal::kWhite); }),
                       pal::kBelly, pal::kBelly, pal::kBellyDark, 1);
  // Belly pixels are copied only where they fall inside this slightly smaller body ellipse and
  // where the body is not ink, so the body's outline stays whole.
  QImage inner = mask(60, 60, [&](Pen& p) { p.ellipse(19, 26 + bob, 26, 21, pal::kWhite); });
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (qAlpha(belly.pixel(x, y)) && qAlpha(inner.pixel(x, y)) && body.pixel(x, y) != pal::kInk)
        body.setPixel(x, y, belly.pixel(x, y));
  put(img, body);
  put(img, dinoHead(look), 3, 6 + bob);
  // The front leg is placed after the body and head so it overlaps them.
  put(img, leg(front, false));
  if (withArm) put(img, dinoArm(), 14, 33 + bob);
  return img;
}

QImage dinoBack() {
  QImage img = blank(100, 75);
  // Adds one spike with its tip at (x, y - 1), each on its own full-size mask.
  auto spike = [&](int x, int y) {
    put(img,
        part(mask(100, 75,
                  [&](Pen& p) {
                    p.poly(QPolygon({QPoint(x - 3, y + 4), QPoint(x, y - 1), QPoint(x + 3, y + 4)}),
                           pal::kWhite);
                  }),
             pal::kSpike, pal::kSpike, pal::kSpikeDark, 1));
  };
  // Tail curling out on the floor to the right, behind everything else.
  put(img, skin(mask(100, 75, [](Pen& p) {
        p.poly(QPolygon({QPoint(44, 62), QPoint(56, 62), QPoint(72, 68), QPoint(84, 62),
                         QPoint(87, 65), QPoint(76, 73), QPoint(56, 73), QPoint(44, 70)}),
               pal::kWhite);
      })));
  // Two feet with left edges at 30 and 56, partly hidden by the body drawn after them.
  for (int x : {30, 56})
    put(img, skin(mask(100, 75, [&](Pen& p) { p.ellipse(x, 58, 14, 15, pal::kWhite); })));
  // Arms raised to throw.
  for (int side : {0, 1}) {
    // dir turns each arm outward: side 0 reaches left from x 36 to a hand at (22, 26), side 1
    // right from x 64 to a hand at (70, 26).
    const int x = side ? 64 : 36, dir = side ? 1 : -1;
    put(img, skin(mask(100, 75, [&](Pen& p) {
          p.poly(QPolygon({QPoint(x - 4, 46), QPoint(x + 4, 44), QPoint(x + dir * 10 + 3, 32),
                           QPoint(x + dir * 10 - 3, 30)}),
                 pal::kWhite);
          p.ellipse(x + dir * 10 - 4, 26, 8, 8, pal::kWhite);  // hand
        })));
  }
  put(img, skin(mask(100, 75, [](Pen& p) { p.ellipse(27, 28, 46, 40, pal::kWhite); })));
  // Spikes come after the body so they lie on it, down the midline at x 50.
  for (int y : {46, 56}) spike(50, y);
  // The big round head, seen from the back, with its crest.
  // The snout shows past the cheek: the pet looks up and to the left, at the hoop.
  put(img, skin(mask(100, 75, [](Pen& p) {
        p.ellipse(28, 5, 44, 31, pal::kWhite);
        // The second ellipse sticks out left of the skull as the snout.
        p.ellipse(19, 6, 24, 18, pal::kWhite);
      })));
  stamp(img, 22, 12, {"k"}, {{'k', pal::kInk}});
  // Crest spikes drawn last so they sit over the head.
  for (int y : {4, 14, 24}) spike(50, y);
  return img;
}
