// The pet: a small green dinosaur, drawn from the same parts in every picture.
#pragma once

#include <QImage>

enum class Eyes { Open, Closed, Sick };
enum class Mouth { Smile, Open, Chew, Flat };

struct Look {
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
};

// Head facing left on a 32 x 24 canvas; the neck joins at about (22, 20).
QImage dinoHead(Look look = {});
// A small arm, reaching left, on a 10 x 8 canvas.
QImage dinoArm();
// The whole pet standing, facing left, on a 60 x 60 canvas with its feet on row 50.
// stride: -1 front foot forward, 0 feet together, +1 back foot forward.
QImage dinoStanding(int stride, Look look = {}, bool withArm = true);
// The pet seen from behind, arms raised, on a 100 x 75 canvas.
QImage dinoBack();
