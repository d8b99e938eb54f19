/*
 * Runs the reset confirmation: the button resets the pet only when the typed text passes the
 * password check, and a wrong one shows a message in the pet's language and clears the box. For a
 * pet with no password, loading confirms the reset at once and the timer's first tick closes the
 * window.
 */
#include "windows/freset.h"

#include "persist/password.h"
#include "pet/pet.h"
#include "pet/world.h"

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
  pet& main = world(*this).pet();
  setIcon(main.icon());
  Text1.setText("");
  if (main.pass.empty()) main.resetConfirmed();
  Timer1.setEnabled(true);
  main.resetWindowOpened();
}

void freset::Form_Unload() {
  Text1.setText("");
  // Restores the prompt so a later opening does not show the wrong-password message.
  Label1.setCaption("Unesite sifru:");
}

// The window of a pet without password has done its reset on opening; it closes on its first
// tick.
void freset::Timer1_Timer() {
  if (!world(*this).pet().pass.empty()) return;
  Text1.setText("");
  Timer1.setEnabled(false);
  unload();
}

void freset::Command1_Click() {
  pet& main = world(*this).pet();
  if (!checkPassword(Text1.text(), main.pass)) {
    Label1.setCaption(main.say("Uneli ste pogresnu sifru...", "Wrong password..."));
    Text1.setText("");
    return;
  }
  main.resetConfirmed();
  Text1.setText("");
  unload();
}

}  // namespace zvrkotin
