#include "game/windows.h"

#include <array>
#include <cmath>
#include <string>

#include "basket/basket.h"
#include "pet/pet.h"
#include "windows/about.h"
#include "windows/freset.h"
#include "windows/pomoc.h"
#include "windows/pozadina.h"
#include "windows/rip.h"

// The windows of the game, each with what a screen reader gets of it beyond its captions: names
// for the pictures and boxes that have none, the labels and states it is told of without asking,
// and what each window is. The captions themselves, and the labels that name the boxes and bars
// beside them, the view finds on its own.
namespace zvrkotin {

using forms::Told;

namespace {

using forms::Words;

// The needs in the order of the panel, each with its bar and its name in both languages.
struct Need {
  forms::Shape pet::*bar;
  Words name;
};
// Made at their first use, so that no text is built before the program starts.
const std::array<Need, 5>& needs() {
  static const std::array<Need, 5> all{{{&pet::glad, {"Nahranjen", "Hunger"}},
                                        {&pet::sreca, {"Srecan", "Happiness"}},
                                        {&pet::higijena, {"Higijena", "Hygiene"}},
                                        {&pet::zdravlje, {"Zdravlje", "Health"}},
                                        {&pet::disciplina, {"Disciplina", "Discipline"}}}};
  return all;
}

long percentOf(const forms::Shape& bar) {
  return std::lround(bar.width() / pet::fullBar * 100);
}

Words nothing() {
  return {};
}

// The sign tells which needs raised it; the weight raises it too, and tells itself.
Words attention(const pet& p) {
  Words low;
  for (const Need& need : needs()) {
    if ((p.*need.bar).width() >= pet::warningLevel) continue;
    low.serbian += (low.serbian.empty() ? "" : ", ") + need.name.serbian;
    low.english += (low.english.empty() ? "" : ", ") + need.name.english;
  }
  if (low.empty()) return {"Paznja: ljubimcu nesto treba", "Attention: the pet needs something"};
  return {"Paznja: ljubimcu nesto treba, nisko je: " + low.serbian,
          "Attention: the pet needs something, low: " + low.english};
}

Words weightWarning(const pet& p) {
  if (p.tooThin())
    return {"Ljubimac je premrsav za svoje godine", "The pet is too thin for its age"};
  return {"Ljubimac je predebeo za svoje godine", "The pet is too fat for its age"};
}

// Name, age, weight, every need in percent, and whether the pet is ill and asleep.
Words summary(const pet& p) {
  Words line{p.caption() + ", " + p.godine.caption() + " god., " + p.tezina.caption() + " kg.",
             p.caption() + ", " + p.godine.caption() + " years, " + p.tezina.caption() + " kg."};
  const char* separator = " ";
  for (const Need& need : needs()) {
    const std::string percent = " " + std::to_string(percentOf(p.*need.bar)) + "%";
    line.serbian += separator + need.name.serbian + percent;
    line.english += separator + need.name.english + percent;
    separator = ", ";
  }
  line.serbian += p.ill() ? ". Bolestan." : ". Zdrav.";
  line.english += p.ill() ? ". Ill." : ". Not ill.";
  line.serbian += p.asleep() ? " Spava." : " Budan.";
  line.english += p.asleep() ? " Asleep." : " Awake.";
  return line;
}

// An action's scene, told as it starts and as it ends.
void tellScene(pet& p, forms::Timer& end, const Words& starts, const Words& ended) {
  p.speech.whenChanges([&end] { return end.enabled(); }, [starts] { return starts; },
                       [ended] { return ended; });
}

void describeActions(pet& p) {
  tellScene(p, p.thas, {"Jede", "Eating"}, {"Nahranjen je", "Fed"});
  tellScene(p, p.bath, {"Kupa se", "Bathing"}, {"Okupan je", "Clean"});
  tellScene(p, p.tbol, {"Na lecenju", "Being treated"}, {"Izlecen je", "Treated"});
  // A newborn wakes without news: the death or the reset is what is told.
  p.speech.whenChanges([&p] { return p.asleep(); },
                       [] {
                         return Words{"Zaspao je", "Fell asleep"};
                       },
                       [&p] {
                         if (p.ime1.visible()) return Words{};
                         return Words{"Probudio se", "Woke up"};
                       });
  p.Command5.speech.clicked = {"Disciplinovan je", "Disciplined"};
  p.Image1.speech.clicked = {"Pomazen je", "Stroked"};
  // The naming entry goes with the commit, which gave the window its caption.
  p.speech.whenChanges([&p] { return p.ime1.visible(); }, nothing,
                       [&p] {
                         return Words{"Ime mu je " + p.caption(), "Named " + p.caption()};
                       });
  p.speech.whenChanges(
      [&p] { return p.birthday.visible(); },
      [&p] {
        const std::string age = std::to_string(std::lround(number(p.godine)));
        return Words{"Rodjendan! Sada ima " + age + " god.", "Birthday! Now " + age + " years old"};
      },
      nullptr);
}

void describePet(pet& p) {
  p.speech.role = forms::WindowRole::main;
  p.passwd.speech.name = {"Sifra", "Password"};
  p.problem.speech.name = {"Paznja: ljubimcu nesto treba", "Attention: the pet needs something"};
  p.warn.speech.name = {"Ljubimac je premrsav ili predebeo za svoje godine",
                        "The pet is too thin or too fat for its age"};
  p.timeime.speech = {
      .name = {"Jos {} sekundi za ime i sifru", "{} seconds left for the name and password"},
      .told = Told::onChange,
      .toldAt = {30, 20, 10, 5}};
  // The panel is open while the window is taller than its short height; "Status" hides while the
  // window slides, so the half-open window is never asked about.
  p.Command4.speech.expanded = [&p] { return p.height() > pet::shortHeight; };

  p.speech.whenChanges([&p] { return p.problem.visible(); }, [&p] { return attention(p); },
                       nullptr);
  p.speech.whenChanges([&p] { return p.warn.visible(); }, [&p] { return weightWarning(p); },
                       nullptr);
  p.speech.whenBegins({"Ljubimac je bolestan", "The pet is ill"}, [&p] { return p.ill(); });
  describeActions(p);
  p.speech.summary = [&p] { return summary(p); };
  // A bar is told only as it crosses a level that matters: the attention sign's, and the one
  // below which the need ends the pet.
  for (const Need& need : needs()) {
    (p.*need.bar).speech.levels = {pet::warningLevel / pet::fullBar,
                                   pet::deathLevel / pet::fullBar};
  }
}

void describeHabitats(pozadina& w) {
  w.Image1.speech.name = {"Livada pod vedrim nebom", "A meadow under a clear sky"};
  w.Image2.speech.name = {"Plavo nebo sa belim oblacima", "A blue sky with white clouds"};
  w.Image3.speech.name = {"Nocno nebo sa punim mesecom", "A night sky with a full moon"};
  w.Image4.speech.name = {"Ulaz u stenovitu pecinu", "The mouth of a rocky cave"};
}

void describeReset(freset& w) {
  w.Text1.speech.name = {"Sifra", "Password"};
  // The prompt becomes the message of a wrong password, which stays for the next try too.
  w.Label1.speech.told = Told::afterClick;
}

void describeBasket(basket& w) {
  w.player.speech.name = {"Ljubimac sa loptom: klikom nisani i baca",
                          "The pet with the ball: click to aim and throw"};
  w.kos.speech.name = {"Kos", "The hoop"};
  w.ver.speech.name = {"Nisan levo-desno", "Aim across"};
  w.hor.speech.name = {"Nisan gore-dole", "Aim height"};
  // The points rise only on a hit; a miss shows glad2 until the ball is back.
  w.pt.speech = {.name = {"Pogodak! Poena: {}", "Hit! Points: {}"}, .told = Told::onChange};
  w.hs.speech = {.name = {"Novi rekord: {}", "New high score: {}"}, .told = Told::onChange};
  w.speech.whenBegins({"Promasaj", "Miss"}, [&w] { return w.glad2.visible(); });
}

void describeNotice(rip& w) {
  // Read out as it shows; a later death while it is open changes its text, which is told.
  w.speech.role = forms::WindowRole::alert;
  w.razlog.speech.told = Told::onChange;
}

}  // namespace

// Adding a window is one line here: its class, its name, and its description above.
const std::vector<WindowRegistration>& registeredWindows() {
  static const std::vector<WindowRegistration> windows = {
      registration<pet>("pet", describePet),
      registration<rip>("rip", describeNotice),
      registration<basket>("basket", describeBasket),
      registration<freset>("freset", describeReset),
      registration<pozadina>("pozadina", describeHabitats),
      registration<pomoc>("pomoc"),
      registration<about>("about"),
  };
  return windows;
}

}  // namespace zvrkotin
