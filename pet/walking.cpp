#include "pet/pet.h"

namespace zvrkotin {

// The pet walks 30 twips a tick and turns round at the edges of the scene. A turn restarts the
// step cycle, so its first frame tick only counts down.
void pet::tkretanje_Timer() {
  Image1.setLeft(movingLeft ? Image1.left() - 30 : Image1.left() + 30);
  if (Image1.left() < 100) {
    movingLeft = false;
    Image1.setPicture(hod1d.picture());
    stepPhase = 5;
  }
  if (Image1.left() > 2520) {
    movingLeft = true;
    Image1.setPicture(hod1.picture());
    stepPhase = 5;
  }
}

// The step cycle, counted down from 5. Frame 2 (legs together) is a short stop in the walk: facing
// left on both of its steps, facing right only on the first, which gives each direction its gait.
void pet::thod_Timer() {
  if (thod.interval() == 400) thod.setInterval(200);
  auto stepPause = [this] {
    hodp.setEnabled(true);
    tkretanje.setEnabled(false);
    thod.setEnabled(false);
  };
  switch (stepPhase) {
    case 1:
      Image1.setPicture(movingLeft ? hod1.picture() : hod1d.picture());
      stepPhase = 5;
      thod.setInterval(200);
      break;
    case 2:
      Image1.setPicture(movingLeft ? hod2.picture() : hod2d.picture());
      stepPause();
      break;
    case 3:
      Image1.setPicture(movingLeft ? hod3.picture() : hod3d.picture());
      thod.setInterval(200);
      break;
    case 4:
      Image1.setPicture(movingLeft ? hod2.picture() : hod2d.picture());
      if (movingLeft) stepPause();
      break;
    default:
      break;
  }
  --stepPhase;
}

// The end of a step pause: walking and the frames go on.
void pet::hodp_Timer() {
  thod.setEnabled(true);
  tkretanje.setEnabled(true);
  if (stepPhase == 1) {
    Image1.setPicture(movingLeft ? hod1.picture() : hod1d.picture());
    thod.setInterval(200);
  }
  if (stepPhase == 3) {
    Image1.setPicture(movingLeft ? hod3.picture() : hod3d.picture());
    thod.setInterval(200);
  }
  hodp.setEnabled(false);
}

// Nine seconds of walking, five of rest. Only tkretanje tells them apart, so a tick that falls
// into a step pause counts the pet as resting and starts another walk.
void pet::tkretanje2_Timer() {
  if (walking()) {
    tkretanje.setEnabled(false);
    Image1.setPicture(movingLeft ? hod2.picture() : hod2d.picture());
    stepPhase = 3;
    tkretanje2.setInterval(5000);
    thod.setEnabled(false);
  } else {
    tkretanje.setEnabled(true);
    Image1.setPicture(movingLeft ? hod3.picture() : hod3d.picture());
    stepPhase = 3;
    tkretanje2.setInterval(9000);
    thod.setInterval(400);
    thod.setEnabled(true);
  }
}

// One-shot: the tree grows with the pet's age; a pet under a year has none.
void pet::tdrvo_Timer() {
  const double age = number(godine);
  drvo.setVisible(age >= 1);
  if (age >= 1 && age < 2) drvo.setPicture(drvo1.picture());
  if (age >= 2 && age < 3) drvo.setPicture(drvo2.picture());
  if (age >= 3) drvo.setPicture(drvo3.picture());
  tdrvo.setEnabled(false);
}

}  // namespace zvrkotin
