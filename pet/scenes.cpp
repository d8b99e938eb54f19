#include "pet/pet.h"

namespace zvrkotin {

// Run by the action's click, right after its effect on the needs. The end timer starts before
// the frame timer, so when both fall due at once the scene ends first.
void pet::sceneStart(const Scene& scene) {
  tkretanje.setEnabled(false);
  tkretanje2.setEnabled(false);
  stan.setEnabled(false);
  drvo.setVisible(false);
  tdrvo.setEnabled(false);
  poz.setPicture(scene.background.picture());
  scene.end.setEnabled(true);
  scene.frameTimer.setEnabled(true);
  Image1.setVisible(false);
  grass.setVisible(false);
  grass2.setVisible(false);
  Timer1.setEnabled(false);
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  Command3.setEnabled(false);
  akcija.setVisible(true);
  akcija.setPicture(scene.frames.front()->picture());
  // The alternating frames keep their flag in the first frame's visibility.
  if (!scene.counted) scene.frames.front()->setVisible(true);
  Command5.setEnabled(false);
  Command6.setEnabled(false);
  Command7.setEnabled(false);
}

void pet::frameTick(const Scene& scene) {
  if (scene.counted) {
    // An empty counter counts as 0, so a scene started before any feeding runs a tick late.
    hh = hh.value_or(0) + 1;
    for (std::size_t frame = 2; frame <= scene.frames.size(); ++frame) {
      if (*hh == static_cast<double>(frame)) akcija.setPicture(scene.frames[frame - 1]->picture());
    }
    return;
  }
  Image& first = *scene.frames[0];
  Image& second = *scene.frames[1];
  akcija.setVisible(true);
  if (!first.visible()) {
    first.setVisible(true);
    akcija.setPicture(first.picture());
    second.setVisible(false);
  } else {
    second.setVisible(true);
    akcija.setPicture(second.picture());
    first.setVisible(false);
  }
}

// The treat button stays off: only the condition monitor turns it on, while the pet is ill.
void pet::sceneEnd(const Scene& scene) {
  akcija.setVisible(false);
  stan.setEnabled(true);
  tkretanje.setEnabled(true);
  poz.setPicture(poz1.picture());
  drvo.setVisible(true);
  tdrvo.setEnabled(true);
  tkretanje2.setEnabled(true);
  scene.end.setEnabled(false);
  scene.frameTimer.setEnabled(false);
  Image1.setVisible(true);
  Timer1.setEnabled(true);
  Command1.setEnabled(true);
  Command2.setEnabled(true);
  grass2.setVisible(true);
  if (scene.counted) hh = 1;
  Command5.setEnabled(true);
  Command6.setEnabled(true);
  Command7.setEnabled(true);
}

}  // namespace zvrkotin
