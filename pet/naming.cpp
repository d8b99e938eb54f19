#include "persist/journal.h"
#include "persist/password.h"
#include "pet/pet.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace zvrkotin {

void pet::ime2_Click() {
  commitName();
}

// The 31-second countdown of a new pet's naming: 30 down to 1 show, and the 31st tick commits.
void pet::timerime_Timer() {
  timeime.setCaption(forms::numberText(number(timeime) - 1));
  timeime.setVisible(true);
  if (timeime.caption() == "0") commitName();
}

void pet::commitName() {
  // Only the hash of the password is kept. It is made before anything changes: when it fails
  // (too little memory), the pet is as it was, and the program can save it before it ends.
  std::string hash;
  try {
    hash = hashPassword(passwd.text());
  } catch (const forms::RuntimeError& e) {
    throw forms::FailureBeforeChange(e.what());
  }
  reset.setEnabled(true);
  ime.setVisible(false);
  ime1.setVisible(false);
  ime2.setVisible(false);
  timeime.setVisible(false);
  timerime.setEnabled(false);
  timeime.setCaption("31");
  // The name is taken as typed: blanks are neither trimmed nor refused.
  setCaption(ime1.text().empty() ? defaultName : ime1.text());
  journal::life("named " + caption());
  ime2.setEnabled(false);
  // The typed text leaves the box at once.
  pass = hash;
  passwd.setText("");
  passwd.setVisible(false);
}

}  // namespace zvrkotin
