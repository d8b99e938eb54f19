#include "basket/basket.h"
#include "pet/pet.h"
#include "pet/world.h"
#include "runtime/convert.h"

namespace zvrkotin {

// Decided the moment the third click lands: only where the upright marker stopped counts.
void basket::throwBall() {
  thor.setEnabled(false);
  hor.setVisible(false);
  ver.setVisible(false);
  tball.setEnabled(true);
  player.setTop(player.top() - 100);

  pet& main = world(*this).pet();
  if (onTarget()) pogodak = true;
  if (!pogodak) {
    glad2.setVisible(true);
    main.throwMade(false);
    return;
  }
  const double points = number(pt) + 1;
  pt.setCaption(forms::numberText(points));
  // Every hit speeds both markers up, down to 10 ms.
  if (tver.interval() > 10 && thor.interval() > 10) {
    tver.setInterval(tver.interval() - 1);
    thor.setInterval(thor.interval() - 1);
  }
  if (number(hs) < points) {
    hs.setCaption(pt.caption());
    main.highScoreReached(points);
  }
  sreca.setVisible(true);
  glad1.setVisible(true);
  main.throwMade(true);
}

// A throw scores when the upright marker stands inside the rim, 250 twips in from either side.
bool basket::onTarget() const {
  return kos.left() + 250 < ver.left() && ver.left() + ver.width() < kos.left() + kos.width() - 250;
}

// The upright marker swings across the hoop, turning 200 twips beyond either side of it. Where it
// now stands is told to whoever follows it by ear (the sound of the aim).
void basket::tver_Timer() {
  if (kos.left() - 200 > ver.left()) levo = false;
  if (kos.left() + kos.width() + 200 < ver.left() + ver.width()) levo = true;
  ver.setLeft(levo ? ver.left() - 30 : ver.left() + 30);
  if (forms::SweepListener* listener = app().sweepListener) listener->swept(aimStep());
}

// The marker's centre against the hoop's: the sweep turns once the marker passes 200 twips
// beyond the hoop, so it reaches at most one 30-twip step further than that.
forms::SweepStep basket::aimStep() const {
  const float reach = kos.width() / 2 + 200 - ver.width() / 2 + 30;
  const float centre = (ver.left() + ver.width() / 2) - (kos.left() + kos.width() / 2);
  return {.place = std::clamp(centre / reach, -1.0f, 1.0f), .onTarget = onTarget()};
}

// The lying marker swings up and down: it turns 200 twips into the hoop below and 200 twips above
// the upright marker's top, which never moves.
void basket::thor_Timer() {
  if (kos.top() + 200 < hor.top() + hor.height()) gore = true;
  if (ver.top() - 200 > hor.top()) gore = false;
  hor.setTop(gore ? hor.top() - 30 : hor.top() + 30);
}

}  // namespace zvrkotin
