#include "basket/basket.h"

#include "pet/pet.h"
#include "pet/world.h"
#include "runtime/convert.h"

namespace zvrkotin {

basket::basket(forms::Application& app)
    : Form(app, {.name = "basket",
                 .caption = "Basket",
                 .clientWidth = 3690,
                 .clientHeight = 4080,
                 .picture = "basket.Form"}) {
  variable("gore", gore);
  variable("levo", levo);
  variable("play", play);
  variable("pogodak", pogodak);
  variable("fly", fly);
  variable("ballx", ballx);
  variable("bally", bally);
  variable("horx", horx);
  variable("hory", hory);
  variable("verx", verx);
  variable("very", very);
  player.onClick = [this] { player_Click(); };
  tver.onTimer = [this] { tver_Timer(); };
  thor.onTimer = [this] { thor_Timer(); };
  tball.onTimer = [this] { tball_Timer(); };
}

// Every opening starts a fresh game: no points, the saved high score, markers at their places.
void basket::Form_Load() {
  pet& main = world(*this).pet();
  setIcon(main.icon());
  hs.setCaption(forms::numberText(main.highscore));
  pt.setCaption("0");
  levo = true;
  gore = true;
  play = false;
  fly = 0;
  ballx = ball.left();
  bally = ball.top();
  horx = hor.left();
  hory = hor.top();
  verx = ver.left();
  very = forms::toInt16(ver.top());
  pogodak = false;
}

void basket::Form_Unload() {
  world(*this).pet().playEnded();
}

// The three clicks of a shot cycle; each check sees what the earlier ones changed, and a click
// during the flight matches none.
void basket::player_Click() {
  if (play && thor.enabled()) throwBall();
  if (play && tver.enabled()) {
    tver.setEnabled(false);
    thor.setEnabled(true);
    hor.setVisible(true);
  }
  if (!tball.enabled() && !thor.enabled() && !tver.enabled() && !play) {
    tver.setEnabled(true);
    ver.setVisible(true);
    play = true;
  }
}

}  // namespace zvrkotin
