#pragma once

namespace zvrkotin {

class Game;

// A start in English, as the player's language setting asks of the real game and a journal's
// replay repeats: the language switches as the menu item does, but a pending naming keeps the
// reset disabled, as a start in Serbian would.
void startInEnglish(Game& game);

}  // namespace zvrkotin
