#pragma once

#include <cstdint>

#include "runtime/application.h"
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/sweep.h"

namespace zvrkotin {

// The basketball mini-game: three clicks on the pet per throw. The first sweeps the upright
// marker across the hoop, the second freezes it and sweeps the lying marker, the third throws.
// Every throw changes the pet in the main window at once.
class basket : public forms::Form {
 public:
  explicit basket(forms::Application& app);

  using Image = forms::Image;
  using Label = forms::Label;
  using Timer = forms::Timer;

  static Label::Design score(const char* name, float left, float top, float width, const char* text,
                             forms::Align align = forms::Align::left) {
    return {.name = name,
            .rect = {left, top, width, 210},
            .caption = text,
            .foreColor = forms::colors::red,
            .align = align};
  }

  // --- Controls, declared back to front ---
  Label Label1{this, score("Label1", 1275, 840, 495, "Pts:")};
  Label pt{this, score("pt", 1755, 840, 735, "0", forms::Align::right)};
  Label Label2{this, score("Label2", 1275, 1050, 495, "High:")};
  Label hs{this, score("hs", 1755, 1050, 735, "0", forms::Align::right)};
  Image hor{this,
            {.name = "hor", .rect = {1500, 900, 750, 150}, .picture = true, .visible = false}};
  Image ver{this,
            {.name = "ver", .rect = {1800, 600, 150, 750}, .picture = true, .visible = false}};
  Image sreca{this,
              {.name = "sreca", .rect = {240, 3120, 480, 480}, .picture = true, .visible = false}};
  // Both carry no picture: they only change visibility.
  Image glad1{this, {.name = "glad1", .rect = {840, 3000, 375, 375}, .visible = false}};
  Image glad2{this, {.name = "glad2", .rect = {960, 3000, 375, 375}, .visible = false}};
  Image kos{this, {.name = "kos", .rect = {1420, 1360, 900, 900}, .picture = true}};
  Image ball{this, {.name = "ball", .rect = {1545, 2880, 600, 600}, .picture = true}};
  Image player{this, {.name = "player", .rect = {1050, 3120, 1500, 1125}, .picture = true}};

  // --- Timers ---
  Timer tver{this, {.name = "tver", .interval = 30}};
  Timer thor{this, {.name = "thor", .interval = 30}};
  Timer tball{this, {.name = "tball", .interval = 10}};

  // --- Window variables ---
  bool gore = true;            // hor moves up
  bool levo = true;            // ver moves left; on a miss, also the ball's drift
  bool play = false;           // a shot cycle has begun and its flight has not ended
  bool pogodak = false;        // the throw in flight is a hit
  std::int16_t fly = 0;        // flight counter, 0 to 150 in steps of 2
  float ballx = 0, bally = 0;  // where the ball starts
  float horx = 0, hory = 0;    // where hor starts
  float verx = 0;              // where ver starts
  std::int16_t very = 0;

  // --- Handlers ---
  void Form_Load() override;
  void Form_Unload() override;
  void player_Click();
  void tver_Timer();
  void thor_Timer();
  void tball_Timer();

 private:
  void throwBall();
  bool onTarget() const;
  forms::SweepStep aimStep() const;
};

}  // namespace zvrkotin
