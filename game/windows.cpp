#include "game/windows.h"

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

  p.speech.whenBegins(p.problem.speech.name, [&p] { return p.problem.visible(); });
  p.speech.whenBegins(p.warn.speech.name, [&p] { return p.warn.visible(); });
  p.speech.whenBegins({"Ljubimac je bolestan", "The pet is ill"}, [&p] { return p.ill(); });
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
