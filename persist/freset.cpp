#include "persist/freset.h"

#include "game/game.h"
#include "persist/password.h"
#include "pet/pet.h"

namespace zvrkotin {

freset::freset(forms::Application& app)
    : Form(app, {.name = "freset",
                 .caption = "Potvrda",
                 .clientWidth = 3120,
                 .clientHeight = 1185,
                 .border = forms::Border::sizable,
                 .minButton = true,
                 .maxButton = true}) {
  Command1.onClick = [this] { Command1_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void freset::Form_Load() {
  pet& main = game(*this).pet();
  setIcon(main.icon());
  Text1.setText("");
  if (main.pass.empty()) resetPet();
  Timer1.setEnabled(true);
  // Until the new pet is named (or the language switches), no second reset can start.
  main.reset.setEnabled(false);
}

void freset::Form_Unload() {
  Text1.setText("");
  Label1.setCaption("Unesite sifru:");
}

// The window of a pet without password has done its reset on opening; it closes on its first
// tick.
void freset::Timer1_Timer() {
  if (!game(*this).pet().pass.empty()) return;
  Text1.setText("");
  Timer1.setEnabled(false);
  unload();
}

void freset::Command1_Click() {
  pet& main = game(*this).pet();
  if (!checkPassword(Text1.text(), main.pass)) {
    // The main window's language item names the other language.
    Label1.setCaption(main.jezik.caption() == "English" ? "Uneli ste pogresnu sifru..."
                                                        : "Wrong password...");
    Text1.setText("");
    return;
  }
  resetPet();
  Text1.setText("");
  unload();
}

void freset::resetPet() {
  pet& main = game(*this).pet();
  main.timerime.setEnabled(true);
  main.newborn();
  main.ime2.setEnabled(true);
}

}  // namespace zvrkotin
