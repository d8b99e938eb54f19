#include "app/attention.h"

#include <QApplication>

#include "game/game.h"
#include "runtime/qt/view.h"

namespace zvrkotin::app {

void askForAttention(forms::qt::View& view, Game& game) {
  game.onAttentionWanted = [&view, &game] {
    forms::Form* main = game.form("pet", false);
    QWidget* window = main ? view.window(*main) : nullptr;
    if (window && (window->isMinimized() || !window->isActiveWindow())) {
      QApplication::alert(window);
    }
  };
}

}  // namespace zvrkotin::app
