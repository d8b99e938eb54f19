#include "persist/journal.h"
#include "persist/savefile.h"
#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

// Program start: the pet comes back from the save file, and the window takes its short or tall
// height. A missing or unreadable file ends the program here, before the window shows.
void pet::Form_Load() {
  warn.setVisible(false);
  deathShown = 0;
  stepPhase = 5;
  drvo.setPicture(drvo1.picture());
  setIcon(i1.picture());
  movingLeft = true;
  for (const SaveFile::Block& block : SaveFile::read()) {
    journal::note("save", SaveFile::format(block));
    restore(block);
  }
  if (height() == tallHeight) {
    statusShown = -1;
    Command4.setTop(5700);
  } else {
    setHeight(shortHeight);
    statusShown = 0;
  }
  setWidth(3585);
}

// Shutdown: the pet is saved and the program ends at once; other windows go without their own
// unload steps. When the save fails, the real program keeps the window open and asks the player.
void pet::Form_Unload() {
  if (!world().save(saveBlock())) {
    cancelUnload();
    return;
  }
  app().end();
}

void pet::zatvori_Click() {
  unload();
}

}  // namespace zvrkotin
