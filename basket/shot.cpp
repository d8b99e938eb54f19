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
  if (kos.left() + 250 < ver.left() && ver.left() + ver.width() < kos.left() + kos.width() - 250) {
    pogodak = true;
  }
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

// The upright marker swings across the hoop, turning 200 twips beyond either side of it.
void basket::tver_Timer() {
  if (kos.left() - 200 > ver.left()) levo = false;
  if (kos.left() + kos.width() + 200 < ver.left() + ver.width()) levo = true;
  ver.setLeft(levo ? ver.left() - 30 : ver.left() + 30);
}

// The lying marker swings up and down: it turns 200 twips into the hoop below and 200 twips above
// the upright marker's top, which never moves.
void basket::thor_Timer() {
  if (kos.top() + 200 < hor.top() + hor.height()) gore = true;
  if (ver.top() - 200 > hor.top()) gore = false;
  hor.setTop(gore ? hor.top() - 30 : hor.top() + 30);
}

}  // namespace zvrkotin
