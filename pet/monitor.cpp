#include <string>

#include "persist/journal.h"
#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

namespace {

// A cause of death: the sentence around the age in the death notice.
struct Cause {
  const char* before;
  const char* after;
  const char* journalName;
};

constexpr Cause malnutrition{" je uginuo od neuhranjenosti. Imao je ", " god.", "malnutrition"};
constexpr Cause obesity{" je uginuo od gojaznosti. Imao je ", " god.", "obesity"};
constexpr Cause hunger{" je uginuo od gladi u ", " god.", "hunger"};
constexpr Cause unhappiness{" vas je napustio u ", " god. jer je bio nesrecan...", "unhappiness"};
constexpr Cause indiscipline{" je pobegao od kuce. Poslednji put kada ste ga videli imao je ",
                             " god.", "indiscipline"};
constexpr Cause illness{" se razboleo u ", " god. i uginuo.", "illness"};

}  // namespace

// The once-a-second judge of the pet. Every comparison is strict: a value exactly on a threshold
// or an edge is safe.
void pet::tproblem_Timer() {
  bool needAlarm = false;
  for (Shape* bar : {&glad, &higijena, &sreca, &zdravlje, &disciplina}) {
    if (bar->width() < warningLevel) needAlarm = true;
  }

  if (ill()) {
    if (!Command3.enabled()) journal::life("ill");
    Command3.setEnabled(true);
    Command1.setEnabled(false);
    Command2.setEnabled(false);
  }

  // The weight bands widen with age; at age 0 the warning band is the survival band itself.
  const double age = number(godine);
  const double weight = number(tezina);
  const bool weightAlarm = tooThin() || tooFat();

  const bool signShown = problem.visible();
  problem.setVisible(needAlarm || weightAlarm);
  if (problem.visible() && !signShown) world().attentionWanted();
  setIcon(problem.visible() ? problem.picture() : i1.picture());
  warn.setVisible(weightAlarm);

  // Each cause that holds writes its own notice, so the last one in this order is what stays.
  const Cause* causeOfDeath = nullptr;
  auto die = [this, &causeOfDeath](const Cause& cause) {
    causeOfDeath = &cause;
    reset.setEnabled(false);
    world().showDeathNotice(caption() + cause.before + godine.caption() + cause.after);
    deathShown = -1;
    Image1.setVisible(false);
  };
  if (age / 3 + 0.5 > weight) die(malnutrition);
  if ((age + 1.5) * 2 + age * 2 < weight) die(obesity);
  if (glad.width() < deathLevel) die(hunger);
  if (sreca.width() < deathLevel) die(unhappiness);
  if (disciplina.width() < deathLevel) die(indiscipline);

  // Dirt makes the pet ill before its health is judged.
  if (higijena.width() < deathLevel) lower(zdravlje, 10);
  if (zdravlje.width() < deathLevel) die(illness);

  if (deathShown) {
    if (causeOfDeath)
      journal::life(std::string("died ") + causeOfDeath->journalName + ' ' + godine.caption());
    ime1.setEnabled(false);
    ime2.setEnabled(false);
    newborn();
    world().closeMiniGame();
  }
  deathShown = 0;
}

bool pet::tooThin() const {
  const double age = number(godine);
  return age / 3 + (age + 1) * 0.5 > number(tezina);
}
bool pet::tooFat() const {
  const double age = number(godine);
  return age * 1.5 + (age + 1.5) * 2 < number(tezina);
}

// Closing the notice shows the newborn and starts the 31-second naming countdown; the name box
// and OK, which the restart disabled, take input again.
void pet::noticeClosed() {
  Image1.setVisible(true);
  timerime.setEnabled(true);
  timeime.setCaption("31");
  ime1.setEnabled(true);
  ime2.setEnabled(true);
}

}  // namespace zvrkotin
