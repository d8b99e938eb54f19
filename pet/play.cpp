#include <algorithm>
#include <cstdint>

#include "persist/journal.h"
#include "pet/pet.h"
#include "pet/world.h"
#include "runtime/convert.h"

namespace zvrkotin {

// Discipline and stroking mirror each other: one bar rises, the other pays for it. Near the top
// the raised bar is simply filled, at no cost; a stroke fills it from 2195 up, short of where
// its 10 would reach the top.
void pet::Command5_Click() {
  journal::life("disciplined");
  if (raise(disciplina, 100)) lower(sreca, 25);
}

void pet::Image1_Click() {
  journal::life("stroked");
  if (raise(sreca, 10, 2195)) lower(disciplina, 10);
}

// The mini-game takes the pet off the scene and blocks every action until its window closes.
void pet::Command2_Click() {
  journal::life("played");
  world().openMiniGame();
  tkretanje.setEnabled(false);
  tkretanje2.setEnabled(false);
  Image1.setVisible(false);
  blockActions();
}

// The pet comes back to its scene and the actions are free again. Treatment stays with the
// condition monitor, which alone knows whether the pet is ill.
void pet::playEnded() {
  tkretanje.setEnabled(true);
  tkretanje2.setEnabled(true);
  Image1.setVisible(true);
  freeActions();
}

// Every throw makes the pet happier, hungrier, less disciplined and lighter; a miss costs more.
// Happiness near the top is simply filled, at no cost but the weight; a hit fills it from 2195
// up, short of where its 70 would reach the top.
void pet::throwMade(bool hit) {
  if (hit ? raise(sreca, 70, 2195) : raise(sreca, 20)) {
    lower(glad, hit ? 30 : 100);
    lower(disciplina, hit ? 20 : 50);
  }
  tezina.setCaption(forms::numberText(number(tezina) - (hit ? 0.02 : 0.05)));
}

// The saved high score is 16-bit; a longer game keeps the largest it can hold.
void pet::highScoreReached(double points) {
  highscore = static_cast<std::int16_t>(std::min(points, 32767.0));
}

}  // namespace zvrkotin
