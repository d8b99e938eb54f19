#include "tools/aim/players.h"

#include <cmath>
#include <deque>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>

#include "game/game.h"
#include "runtime/controls.h"
#include "runtime/sweep.h"

namespace zvrkotin::aim {

namespace {

// One step of the marker as the player perceives it: where it is, in the units of the sense
// (twips on the screen, the offset a pitch stands for), and whether a throw now would score.
struct Glimpse {
  std::int64_t at = 0;
  float place = 0;
  bool onTarget = false;
};

// Hears the aim's tones, each at the instant it sounds.
class Ear : public forms::SweepListener {
 public:
  explicit Ear(forms::Scheduler& clock) : clock_(clock) {}
  void swept(const forms::SweepStep& step) override {
    heard_.push_back({clock_.now(), forms::sweepTone(step)});
  }
  std::optional<Glimpse> next() {
    if (heard_.empty()) return std::nullopt;
    auto [at, tone] = heard_.front();
    heard_.pop_front();
    return Glimpse{at, forms::placeOfPitch(tone.frequency), tone.onTarget};
  }
  void clear() { heard_.clear(); }

 private:
  forms::Scheduler& clock_;
  std::deque<std::pair<std::int64_t, forms::SweepTone>> heard_;
};

// Sees the upright marker whenever it shows somewhere new, and the rim it must stop inside.
class Eye {
 public:
  Eye(const forms::Control& marker, const forms::Control& hoop) : marker_(marker), hoop_(hoop) {}
  std::optional<Glimpse> next(std::int64_t now) {
    if (!marker_.visible() || (seen_ && seenLeft_ == marker_.left())) return std::nullopt;
    seen_ = true;
    seenLeft_ = marker_.left();
    return Glimpse{now, seenLeft_, insideRim(seenLeft_)};
  }
  void clear() { seen_ = false; }
  bool insideRim(float left) const {
    return hoop_.left() + 250 < left && left + marker_.width() < hoop_.left() + hoop_.width() - 250;
  }

 private:
  const forms::Control& marker_;
  const forms::Control& hoop_;
  bool seen_ = false;
  float seenLeft_ = 0;
};

// What a player has learnt of the sweep: where it turns, and where on it a throw scores, both
// learnt from glimpses (the target by the sighted player from the rim it sees).
class SweepModel {
 public:
  void learn(const Glimpse& g, const std::optional<Glimpse>& before, float stepBefore) {
    if (g.onTarget) {
      targetLow_ = std::min(targetLow_.value_or(g.place), g.place);
      targetHigh_ = std::max(targetHigh_.value_or(g.place), g.place);
    }
    // The marker turned at the glimpse before this one when its steps changed direction there.
    if (!before || stepBefore == 0) return;
    const float step = g.place - before->place;
    if (step < 0 && stepBefore > 0) high_ = before->place;
    if (step > 0 && stepBefore < 0) low_ = before->place;
  }
  // Where the marker will be STEPS steps after PLACE, moving by STEP a step and turning at the
  // ends it was seen to turn at.
  float foresee(float place, float step, std::int64_t steps) const {
    for (std::int64_t i = 0; i < steps; ++i) {
      place += step;
      if (low_ && place < *low_ - tolerance(step)) {
        place = 2 * *low_ - place;
        step = -step;
      } else if (high_ && place > *high_ + tolerance(step)) {
        place = 2 * *high_ - place;
        step = -step;
      }
    }
    return place;
  }
  bool onTarget(float place, float step) const {
    return targetLow_ && place >= *targetLow_ - tolerance(step) &&
           place <= *targetHigh_ + tolerance(step);
  }

 private:
  // A place heard through a pitch is a little off the place the marker holds: far less than a
  // step, so a tenth of a step tells them apart.
  static float tolerance(float step) { return std::abs(step) / 10; }

  std::optional<float> low_, high_, targetLow_, targetHigh_;
};

// The game as the players reach it: its windows and their controls by name, as the script
// driver does.
class Session {
 public:
  Session() {
    std::ofstream("Zvrkotin");
    game_.start();
    if (game_.ended()) throw std::runtime_error("the game did not start: " + game_.error());
    keepWell();
    click("pet", "Command2");
    mini_ = game_.form("basket", false);
    if (!mini_) throw std::logic_error("the mini-game did not open");
  }
  Game& game() { return game_; }
  forms::Scheduler& clock() { return game_.scheduler(); }
  forms::Control& control(const char* form, const char* name) {
    forms::Control* found = game_.form(form, true)->control(name);
    if (!found) throw std::logic_error(std::string("no control ") + form + "." + name);
    return *found;
  }
  forms::Control& mini(const char* name) { return control("basket", name); }
  forms::Timer& timer(const char* name) { return static_cast<forms::Timer&>(mini(name)); }
  void click(const char* form, const char* name) { game_.dispatch(control(form, name).onClick); }
  std::string points() { return static_cast<forms::Label&>(mini("pt")).caption(); }

  // A pet fed, glad, clean, healthy and disciplined, newborn and of a newborn's weight, so that a
  // long game is never cut short by its death.
  void keepWell() {
    for (const char* bar : {"glad", "sreca", "higijena", "zdravlje", "disciplina"}) {
      control("pet", bar).setWidth(2295);
    }
    static_cast<forms::Label&>(control("pet", "godine")).setCaption("0");
    static_cast<forms::Label&>(control("pet", "tezina")).setCaption("2");
  }

 private:
  Game game_;
  forms::Form* mini_ = nullptr;
};

}  // namespace

Score play(const Player& player, int throws, std::uint32_t seed) {
  Session g;
  forms::Timer& tver = g.timer("tver");
  forms::Timer& tball = g.timer("tball");
  Ear ear(g.clock());
  Eye eye(g.mini("ver"), g.mini("kos"));
  g.game().sweepListener = &ear;
  std::mt19937 random(seed);
  SweepModel model;
  Score score;

  for (int shot = 0; shot < throws; ++shot) {
    g.keepWell();
    ear.clear();
    eye.clear();
    g.click("basket", "player");  // the sweep starts
    if (!tver.enabled()) throw std::logic_error("the sweep did not start");

    // A whole back-and-forth of the sweep is 80 steps; a player who never finds the target
    // throws after ten of them.
    const std::int64_t period = 80 * tver.interval();
    const std::int64_t start = g.clock().now();
    std::optional<std::int64_t> pressAt;
    if (player.strategy == Strategy::random) {
      pressAt = start + std::uniform_int_distribution<std::int64_t>(0, period - 1)(random);
    }
    std::optional<Glimpse> last;
    float lastStep = 0;
    while (!pressAt || g.clock().now() < *pressAt) {
      g.clock().advance(1);
      if (g.clock().now() - start > 10 * period) pressAt = g.clock().now();
      if (pressAt) continue;
      while (auto glimpse = player.sense == Sense::sight ? eye.next(g.clock().now()) : ear.next()) {
        model.learn(*glimpse, last, lastStep);
        const float step = last ? glimpse->place - last->place : 0;
        bool press = false;
        if (player.strategy == Strategy::reactive) {
          // As the marker comes onto the target: at the start it may already be on it.
          press = glimpse->onTarget && last && !last->onTarget;
        } else if (last && step != 0 && glimpse->at > last->at) {
          // The press lands this many of the marker's steps later.
          const std::int64_t ahead = player.reactionMs / (glimpse->at - last->at);
          press = model.onTarget(model.foresee(glimpse->place, step, ahead), step);
        }
        last = glimpse;
        lastStep = step;
        if (press) {
          pressAt = glimpse->at + player.reactionMs;
          break;
        }
      }
    }
    const std::string before = g.points();
    g.click("basket", "player");  // the marker stops
    g.click("basket", "player");  // the throw
    ++score.throws;
    if (g.points() != before) ++score.hits;  // the points rise only on a hit
    while (tball.enabled()) g.clock().advance(tball.interval());
  }
  g.game().sweepListener = nullptr;
  return score;
}

std::string describe(const Player& player) {
  std::string text = player.strategy == Strategy::random     ? "random"
                     : player.strategy == Strategy::reactive ? "reactive"
                                                             : "anticipating";
  if (player.strategy != Strategy::random) {
    text += player.sense == Sense::sight ? ", sighted" : ", by ear";
    text += ", " + std::to_string(player.reactionMs) + " ms";
  }
  return text;
}

}  // namespace zvrkotin::aim
