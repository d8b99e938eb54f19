#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <optional>

#include "app/settings.h"
#include "runtime/sweep.h"

class QAudioSink;
class QIODevice;

namespace forms::qt {
class FormWindow;
class View;
}  // namespace forms::qt

namespace zvrkotin {
class Game;
}

namespace zvrkotin::app {

// The tone of one step as 16-bit stereo samples at RATE: a sine burst of MS milliseconds, faded
// in and out so that it does not click, its loudness shared between the ears by its pan. The
// target's tone adds its octave and is louder, so that it stands out from the others at any pitch.
QByteArray toneSamples(const forms::SweepTone& tone, int rate, int ms);

// The sound of the aim in the mini-game: a short tone at each step of the upright marker (see
// forms::sweepTone). On by default while a screen reader runs; the key M in the mini-game turns it
// on and off, and says so to the screen reader. The player's choice is kept in the settings, so
// that the next start sounds (or keeps quiet) as the player left it. Without an audio device, or
// when the sound system cannot be reached, it stays silent: no message, no wait.
class AimSound : public QObject, public forms::SweepListener {
 public:
  AimSound(Game& game, forms::qt::View& view, Settings settings = Settings());
  ~AimSound() override;

  void swept(const forms::SweepStep& step) override;

  // What the player chose with the key, else whether a screen reader runs.
  bool on() const { return chosen_.value_or(screenReader_); }

  static constexpr Qt::Key toggleKey = Qt::Key_M;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  forms::qt::FormWindow* miniGameWindow() const;
  void askForScreenReader();
  void toggle();
  void tell(bool on);
  QIODevice* output();

  Game& game_;
  forms::qt::View& view_;
  Settings settings_;
  std::optional<bool> chosen_;
  bool screenReader_ = false;
  bool unavailable_ = false;  // no device, or the sound system refused: silent from then on
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* device_ = nullptr;  // the sink's, while it plays
  QElapsedTimer sinceStep_;
};

}  // namespace zvrkotin::app
