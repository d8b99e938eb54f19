#include "persist/savefile.h"
#include "pet/pet.h"
#include "runtime/convert.h"

namespace zvrkotin {

// What a close at this instant writes. The window itself is left as it is, so the game can also
// save while it runs.
SaveFile::Block pet::saveBlock() const {
  SaveFile::Block block{};
  block.glad = glad.width();
  block.sreca = sreca.width();
  block.higijena = higijena.width();
  block.zdravlje = zdravlje.width();
  block.disciplina = disciplina.width();
  block.godine = godine.caption();
  // A treatment can take a light pet below nothing just before the monitor finds it starved; the
  // start refuses a negative weight as no pet's, so that one is stored as 0, which starves it at
  // the next start all the same.
  double weight = 0;
  block.tezina =
      forms::tryTextNumber(tezina.caption(), weight) && weight < 0 ? "0" : tezina.caption();
  block.ime = ime.visible();
  block.ime1 = ime1.visible();
  block.ime2 = ime2.visible();
  block.passwd = passwd.visible();
  block.caption = caption();
  block.problem = problem.visible();
  // A tall window left by the status panel (6600) is stored as 6700, which start-up takes as tall.
  block.height = height() + 100;
  block.pass = pass;
  block.highscore = highscore;
  wakeForSave(block);
  return block;
}

// Start-up applies each block of the file in turn, so the last one wins; only the disabling of
// reset by a pending naming is never taken back by a later block.
void pet::restore(const SaveFile::Block& block) {
  glad.setWidth(block.glad);
  sreca.setWidth(block.sreca);
  higijena.setWidth(block.higijena);
  zdravlje.setWidth(block.zdravlje);
  disciplina.setWidth(block.disciplina);
  godine.setCaption(block.godine);
  tezina.setCaption(block.tezina);
  ime.setVisible(block.ime);
  ime1.setVisible(block.ime1);
  ime2.setVisible(block.ime2);
  if (block.ime2) reset.setEnabled(false);
  passwd.setVisible(block.passwd);
  setCaption(block.caption);
  problem.setVisible(block.problem);
  setHeight(block.height);
  pass = block.pass;
  highscore = block.highscore;
  temp = block.lastLine;
}

}  // namespace zvrkotin
