#include "pet/pet.h"

namespace zvrkotin {

pet::Scene pet::bathScene() {
  return {pozkup, {&bath1, &bath2}, bath, bathremain, false};
}

// A bath adds 300 of hygiene; near a full bar it only fills the bar.
void pet::Command6_Click() {
  if (higijena.width() >= 1995) {
    higijena.setWidth(fullBar);
  } else {
    higijena.setWidth(higijena.width() + 300);
  }
  sceneStart(bathScene());
}

void pet::bathremain_Timer() {
  frameTick(bathScene());
}
void pet::bath_Timer() {
  sceneEnd(bathScene());
}

}  // namespace zvrkotin
