#pragma once

namespace forms::qt {
class View;
}

namespace zvrkotin {
class Game;
}

namespace zvrkotin::app {

// When the attention sign appears while the pet window is minimised or not the active window,
// the window asks for attention the desktop's way (a task bar flashes its entry) until the
// player comes to it.
void askForAttention(forms::qt::View& view, Game& game);

}  // namespace zvrkotin::app
