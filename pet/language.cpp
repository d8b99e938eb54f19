#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

// The caption of jezik is the only record of the language: it names the language a click switches
// to, so writing it switches, and every text after it is said in the new language. The Serbian
// texts are also the design captions; the pet's name, the "%" signs, "Status", "OK" and the other
// windows keep one text in both languages.
void pet::jezik_Click() {
  jezik.setCaption(inEnglish() ? "English" : "Srpski");
  Command1.setCaption(say("Nahrani", "Feed"));
  Command2.setCaption(say("Igraj se", "Play"));
  Command3.setCaption(say("Lecenje", "Hospital"));
  Command5.setCaption(say("Disciplina", "Teach"));
  Command7.setCaption(say("Krevet", "Sleep"));
  Command6.setCaption(say("Kupanje", "Clean"));
  Label1[0].setCaption(say("Nahranjen:", "Hunger:"));
  Label1[1].setCaption(say("Srecan:", "Happiness:"));
  Label5.setCaption(say("Higijena:", "Hygiene:"));
  Label1[2].setCaption(say("Zdravlje:", "Health:"));
  Label1[3].setCaption(say("Disciplina:", "Discipline:"));
  Label2.setCaption(say("Godine:", "Age:"));
  Label3.setCaption(say("Tezina (kg):", "Weight (kg):"));
  meni.setCaption(say("Meni", "Menu"));
  zatvori.setCaption(say("Zatvori", "Exit"));
  reset.setCaption(say("Resetuj", "Reset"));
  opt.setCaption(say("Opcije", "Options"));
  stan.setCaption(say("Odabir stanista", "Choose habitat"));
  dnevnik.setCaption(say("Dnevnik", "Diary"));
  help.setCaption(say("Pomoc", "Help"));
  use.setCaption(say("Koriscenje", "How to use"));
  ab.setCaption(say("O Autoru", "About author"));
  ime.setCaption(say("Ime ljubimca i sifra:", "Pet name and pass:"));
  budjenjeza.setCaption(say("Budjenje za:", "Wake up in:"));
  world().languageSwitched();
  reset.setEnabled(true);
}

// The player's own switch also enables the reset, which a stored pending naming keeps disabled
// until the pet is named; a start in English keeps it as a start in Serbian would.
void pet::startInEnglish() {
  if (inEnglish()) return;
  const bool resetEnabled = reset.enabled();
  jezik_Click();
  reset.setEnabled(resetEnabled);
}

}  // namespace zvrkotin
