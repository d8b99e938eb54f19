#pragma once

#include <string>

namespace zvrkotin {

class Game;

// The journal's once-a-minute look at the pet, one text: the five needs (their bars' widths, full
// at 2295), the age and the weight as their captions hold them.
//     glad 2295 sreca 2100 higijena 1800 zdravlje 2295 disciplina 2000 godine 0.05 tezina 2
std::string needsText(Game& game);

}  // namespace zvrkotin
