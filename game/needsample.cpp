/*
 * Builds one line from the main window: each need bar's name and width, written with "." as the
 * decimal point, then the captions of the age and the weight.
 */
#include "game/needsample.h"

#include "game/game.h"
#include "pet/pet.h"
#include "runtime/convert.h"

namespace zvrkotin {

std::string needsText(Game& game) {
  const pet& main = game.pet();
  std::string text;
  for (const forms::Shape* bar :
       {&main.glad, &main.sreca, &main.higijena, &main.zdravlje, &main.disciplina}) {
    text += bar->name() + ' ' + forms::singleText(bar->width(), ".") + ' ';
  }
  return text + "godine " + main.godine.caption() + " tezina " + main.tezina.caption();
}

}  // namespace zvrkotin
