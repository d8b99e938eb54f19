/*
 * Sets the game's attention callback so that the pet window asks the desktop for attention only
 * while it is minimised or inactive.
 */
#include "app/attention.h"

#include "game/game.h"
#include "runtime/qt/urgency.h"
#include "runtime/qt/view.h"

namespace zvrkotin::app {

void askForAttention(forms::qt::View& view, Game& game) {
  game.onAttentionWanted = [&view, &game] {
    forms::Form* main = game.form("pet", false);
    QWidget* window = main ? view.window(*main) : nullptr;
    if (window && (window->isMinimized() || !window->isActiveWindow())) {
      forms::qt::askForAttention(window);
    }
  };
}

}  // namespace zvrkotin::app
