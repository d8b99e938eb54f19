/*
 * Switches to English through the menu's own click handler, then puts the reset button back as
 * enabled or disabled as it was before the switch.
 */
#include "game/startlanguage.h"

#include "game/game.h"
#include "pet/pet.h"

namespace zvrkotin {

void startInEnglish(Game& game) {
  pet& main = game.pet();
  if (main.inEnglish()) return;
  const bool resetEnabled = main.reset.enabled();
  game.dispatch([&main, resetEnabled] {
    main.jezik_Click();
    main.reset.setEnabled(resetEnabled);
  });
}

}  // namespace zvrkotin
