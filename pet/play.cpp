#include "basket/basket.h"
#include "game/game.h"
#include "pet/pet.h"

namespace zvrkotin {

namespace {

// Discipline and stroking mirror each other: one bar rises, the other pays for it. Near the top
// the raised bar is simply filled, at no cost.
void raise(pet::Shape& raised, float amount, pet::Shape& paying, float cost) {
  if (raised.width() >= 2195) {
    raised.setWidth(pet::fullBar);
    return;
  }
  raised.setWidth(raised.width() + amount);
  pet::lower(paying, cost);
}

}  // namespace

void pet::Command5_Click() {
  raise(disciplina, 100, sreca, 25);
}

void pet::Image1_Click() {
  raise(sreca, 10, disciplina, 10);
}

// The mini-game takes the pet off the scene and blocks every action until its window closes,
// which gives them back.
void pet::Command2_Click() {
  game().basket().show();
  tkretanje.setEnabled(false);
  tkretanje2.setEnabled(false);
  Image1.setVisible(false);
  for (Button* button : {&Command1, &Command2, &Command3, &Command5, &Command6, &Command7}) {
    button->setEnabled(false);
  }
}

}  // namespace zvrkotin
