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
  blockActions();
  akcija.setVisible(true);
  akcija.setPicture(scene.frames.front()->picture());
  // The alternating frames keep their flag in the first frame's visibility.
  if (!scene.counted) scene.frames.front()->setVisible(true);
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
  akcija.setVisible(true);
  nextFrame(*scene.frames[0], *scene.frames[1]);
}

// The frames lie in the store, where their visibility is never seen: it is the flag of which is
// on show.
void pet::nextFrame(Image& first, Image& second) {
  Image& due = first.visible() ? second : first;
  Image& done = first.visible() ? first : second;
  due.setVisible(true);
  akcija.setPicture(due.picture());
  done.setVisible(false);
}

// The treatment button goes off with the others, but only the condition monitor and a newborn
// turn it on again, since they alone know whether the pet is ill.
void pet::blockActions() {
  for (Button* button : {&Command1, &Command2, &Command3, &Command5, &Command6, &Command7}) {
    button->setEnabled(false);
  }
}

void pet::freeActions() {
  for (Button* button : {&Command1, &Command2, &Command5, &Command6, &Command7}) {
    button->setEnabled(true);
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
  freeActions();
  grass2.setVisible(true);
  if (scene.counted) hh = 1;
}

}  // namespace zvrkotin
