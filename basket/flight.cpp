#include "basket/basket.h"

namespace zvrkotin {

// The ball rises 100 twips a tick less the flight counter, which grows by 2 up to 150: an arc
// that peaks and falls. On a miss it drifts the way the upright marker was moving.
void basket::tball_Timer() {
  ball.setTop(ball.top() - 100 + fly);
  if (!pogodak) ball.setLeft(levo ? ball.left() - 6 : ball.left() + 6);
  // Above the rim the ball falls in behind the hoop, yet stays in front of the score labels.
  if (ball.top() + ball.height() < kos.top()) {
    ball.zOrder(1);
    Label1.zOrder(1);
    Label2.zOrder(1);
    pt.zOrder(1);
    hs.zOrder(1);
  }
  if (fly < 150) fly = static_cast<std::int16_t>(fly + 2);
  if (fly == 150 && ball.top() > kos.top() + 500) {
    tball.setEnabled(false);
    hor.setVisible(false);
    ver.setVisible(false);
    glad1.setVisible(false);
    glad2.setVisible(false);
    sreca.setVisible(false);
    ball.setLeft(ballx);
    ball.setTop(bally);
    ball.zOrder(0);
    player.setTop(player.top() + 100);
    player.zOrder(0);
    hor.setLeft(horx);
    hor.setTop(hory);
    ver.setLeft(verx);
    ver.setTop(very);
    fly = 0;
    play = false;
    pogodak = false;
  }
}

}  // namespace zvrkotin
