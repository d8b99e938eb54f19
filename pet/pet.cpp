/*
 * Builds the main window at its design size, registers the window variables by name and ties every
 * control event to its handler. It also holds the bar arithmetic that several features share
 * (lower and raise) and the reading of a caption as a number. world() gets the program's World by
 * a static_cast of the window's Application, so the Application given to the constructor must
 * really be a World.
 */
#include "pet/pet.h"

#include <algorithm>

#include "pet/world.h"
#include "runtime/convert.h"

namespace zvrkotin {

pet::pet(forms::Application& app)
    : Form(app, {.name = "pet",
                 .caption = defaultName,
                 .clientWidth = 10500,
                 .clientHeight = 8310,
                 .menuBar = true,
                 .minButton = true,
                 .icon = "pet.i1"}) {
  // Each window variable is registered under its own name; the two int16 flags statusShown and
  // deathShown go through booleanVariable.
  variable("temp", temp);
  variable("pass", pass);
  variable("hh", hh);
  variable("highscore", highscore);
  booleanVariable("statusShown", statusShown);
  variable("movingLeft", movingLeft);
  booleanVariable("deathShown", deathShown);
  variable("stepPhase", stepPhase);
  // Called in the constructor body, so every control member already exists when its lambda is
  // attached.
  bindHandlers();
}

World& pet::world() {
  return zvrkotin::world(*this);
}

World& world(forms::Form& form) {
  return static_cast<World&>(form.app());
}

// Every event of the window is bound here, by the names of its control and event.
void pet::bindHandlers() {
  zatvori.onClick = [this] { zatvori_Click(); };
  ime2.onClick = [this] { ime2_Click(); };
  timerime.onTimer = [this] { timerime_Timer(); };
  tglad.onTimer = [this] { tglad_Timer(); };
  tsreca.onTimer = [this] { tsreca_Timer(); };
  tzdravlje.onTimer = [this] { tzdravlje_Timer(); };
  thigijena.onTimer = [this] { thigijena_Timer(); };
  tdisciplina.onTimer = [this] { tdisciplina_Timer(); };
  tproblem.onTimer = [this] { tproblem_Timer(); };
  Command1.onClick = [this] { Command1_Click(); };
  hasremain.onTimer = [this] { hasremain_Timer(); };
  thas.onTimer = [this] { thas_Timer(); };
  Command3.onClick = [this] { Command3_Click(); };
  bolremain.onTimer = [this] { bolremain_Timer(); };
  tbol.onTimer = [this] { tbol_Timer(); };
  Command6.onClick = [this] { Command6_Click(); };
  bathremain.onTimer = [this] { bathremain_Timer(); };
  bath.onTimer = [this] { bath_Timer(); };
  Command7.onClick = [this] { Command7_Click(); };
  tsleepremain.onTimer = [this] { tsleepremain_Timer(); };
  tsleep.onTimer = [this] { tsleep_Timer(); };
  Command5.onClick = [this] { Command5_Click(); };
  Image1.onClick = [this] { Image1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  tkretanje.onTimer = [this] { tkretanje_Timer(); };
  tkretanje2.onTimer = [this] { tkretanje2_Timer(); };
  thod.onTimer = [this] { thod_Timer(); };
  hodp.onTimer = [this] { hodp_Timer(); };
  tdrvo.onTimer = [this] { tdrvo_Timer(); };
  starost.onTimer = [this] { starost_Timer(); };
  Command4.onClick = [this] { Command4_Click(); };
  status.onTimer = [this] { status_Timer(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  reset.onClick = [this] { reset_Click(); };
  stan.onClick = [this] { stan_Click(); };
  use.onClick = [this] { use_Click(); };
  ab.onClick = [this] { ab_Click(); };
  jezik.onClick = [this] { jezik_Click(); };
  // Only this item calls World directly instead of a handler of the pet.
  dnevnik.onClick = [this] { world().openDiary(); };
}

void pet::lower(Shape& bar, float amount) {
  // The clamp keeps a width from going negative: a width of 20 lowered by 25 becomes 0, not -5.
  bar.setWidth(std::max(0.0f, bar.width() - amount));
}

bool pet::raise(Shape& bar, float amount, float fillFrom) {
  // Example: raise(sreca, 10, 2195) at width 2200 fills the bar to 2295 and returns false, so the
  // caller's cost is skipped; at width 2000 it rises to 2010 and returns true.
  if (bar.width() >= fillFrom) {
    bar.setWidth(fullBar);
    return false;
  }
  bar.setWidth(bar.width() + amount);
  return true;
}

double number(const forms::Label& label) {
  return forms::textNumber(label.caption());
}

}  // namespace zvrkotin
