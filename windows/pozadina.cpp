/*
 * Builds the habitat chooser and routes each thumbnail click to the pet with that scene and two
 * hidden ground-strip pictures. On load it borrows the pet's icon, sits flush against the main
 * window's right edge and takes the current language's caption.
 */
#include "windows/pozadina.h"

#include "pet/pet.h"
#include "pet/world.h"

namespace zvrkotin {

pozadina::pozadina(forms::Application& app)
    : Form(app, {.name = "pozadina",
                 .caption = "Staniste",
                 .clientWidth = 4320,
                 .clientHeight = 2580,
                 .centered = false}) {
  Image1.onClick = [this] { Image1_Click(); };
  Image2.onClick = [this] { Image2_Click(); };
  Image3.onClick = [this] { Image3_Click(); };
  Image4.onClick = [this] { Image4_Click(); };
}

void pozadina::Form_Load() {
  pet& main = world(*this).pet();
  setIcon(main.icon());
  // Left edge equals the main window's left plus its width, so the two windows touch.
  setLeft(main.left() + main.width());
  setTop(main.top());
  // A window closed and opened again after a language switch still speaks the current language.
  followLanguage();
}

void pozadina::followLanguage() {
  setCaption(world(*this).pet().say("Staniste", "Habitat"));
}

void pozadina::Image1_Click() {
  choose(Image1, tr1, tr2);
}
void pozadina::Image2_Click() {
  // The first two scenes share the tr ground strips.
  choose(Image2, tr1, tr2);
}
void pozadina::Image3_Click() {
  choose(Image3, grdark1, grdark2);
}
void pozadina::Image4_Click() {
  choose(Image4, sp1, sp2);
}

void pozadina::choose(const Image& scene, const Image& ground1, const Image& ground2) {
  world(*this).pet().habitatChosen(scene.picture(), ground1.picture(), ground2.picture());
}

}  // namespace zvrkotin
