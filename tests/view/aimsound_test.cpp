#include <gtest/gtest.h>

#include <QByteArray>
#include <QtTest/QTest>
#include <cmath>
#include <cstdint>

#include "app/aimsound.h"
#include "petview.h"

namespace zvrkotin::app {
namespace {

struct Heard {
  double left = 0, right = 0;  // energy of each ear
  int peak = 0;
  int risingCrossings = 0;
  int first = 0, last = 0;  // the first and last samples of the left ear
};

Heard listen(const QByteArray& samples) {
  const auto* s = reinterpret_cast<const std::int16_t*>(samples.constData());
  const int frames = samples.size() / 4;
  Heard heard;
  for (int i = 0; i < frames; ++i) {
    heard.left += double(s[2 * i]) * s[2 * i];
    heard.right += double(s[2 * i + 1]) * s[2 * i + 1];
    heard.peak = std::max({heard.peak, std::abs(int(s[2 * i])), std::abs(int(s[2 * i + 1]))});
    const int mono = s[2 * i] + s[2 * i + 1];
    const int before = i ? s[2 * i - 2] + s[2 * i - 1] : 0;
    if (i && before < 0 && mono >= 0) ++heard.risingCrossings;
  }
  heard.first = s[0];
  heard.last = s[2 * (frames - 1)];
  return heard;
}

struct ToneCase {
  forms::SweepTone tone;
  int ms;
  double leftShare;  // of the energy, in the left ear
};

// Samples at 48 kHz of tones across the field: as long as asked, of the pitch asked, shared
// between the ears by the pan (equal power), faded in and out so that neither edge clicks.
TEST(AimSoundSamples, ToneOfEachStep) {
  const ToneCase cases[] = {
      {{.frequency = 300, .pan = -1}, 25, 1.0},
      {{.frequency = 600, .pan = 0}, 20, 0.5},
      {{.frequency = 1200, .pan = 1}, 10, 0.0},
      {{.frequency = 848.5, .pan = 0.5f}, 6, 0.1464},
  };
  for (const ToneCase& c : cases) {
    const QByteArray samples = toneSamples(c.tone, 48000, c.ms);
    ASSERT_EQ(samples.size(), 48 * c.ms * 4) << c.tone.frequency;
    const Heard heard = listen(samples);
    EXPECT_NEAR(heard.left / (heard.left + heard.right), c.leftShare, 0.01) << c.tone.frequency;
    // Rising zero crossings count the periods, give or take one at either end.
    EXPECT_NEAR(heard.risingCrossings, c.tone.frequency * c.ms / 1000, 1.5) << c.tone.frequency;
    EXPECT_LE(std::abs(heard.first), 1);
    EXPECT_LE(std::abs(heard.last), 400) << "faded out";
    EXPECT_LE(heard.peak, int(0.3 * 32767) + 1) << "a plain tone stays quiet";
  }
}

// The target's tone is louder than any plain one, wherever it sounds.
TEST(AimSoundSamples, TheTargetStandsOut) {
  for (float pan : {-0.2f, 0.0f, 0.2f}) {
    const forms::SweepTone plain{.frequency = 600 * std::exp2(pan), .pan = pan};
    forms::SweepTone target = plain;
    target.onTarget = true;
    EXPECT_GT(listen(toneSamples(target, 44100, 20)).peak,
              1.2 * listen(toneSamples(plain, 44100, 20)).peak)
        << pan;
  }
}

// The mini-game of a named pet, open, with the settings in a scratch file.
class AimChoice : public PetView {
 protected:
  void SetUp() override {
    PetView::SetUp();
    change([&] { pet().ime2_Click(); });
    change([&] { pet().Command2_Click(); });
    ASSERT_NE(miniGame(), nullptr);
  }
  QWidget* miniGame() {
    forms::Form* form = game_.form("basket", false);
    return form ? view_->window(*form) : nullptr;
  }
  Settings settings() const { return Settings(directory_.filePath("config/zvrkotin.conf")); }
};

// M is the player's choice, and the next start (a new AimSound on the same settings) keeps it,
// whatever the default was; a start without a choice follows the screen reader (none here).
TEST_F(AimChoice, TheKeysChoiceIsKeptForTheNextStart) {
  EXPECT_FALSE(AimSound(game_, *view_, settings()).on());
  EXPECT_FALSE(settings().aimSound().has_value());
  for (bool expected : {true, false, true}) {
    SCOPED_TRACE(expected);
    {
      AimSound sound(game_, *view_, settings());
      QTest::keyClick(miniGame(), Qt::Key_M);
      EXPECT_EQ(sound.on(), expected);
    }
    EXPECT_EQ(settings().aimSound(), expected);
    EXPECT_EQ(AimSound(game_, *view_, settings()).on(), expected);
  }
}

// Settings that cannot be written (a file stands where their folder should be) cost only the
// memory of the choice: the key still switches the sound.
TEST_F(AimChoice, AChoiceThatCannotBeKeptStillSwitches) {
  QFile blocker(directory_.filePath("config"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  AimSound sound(game_, *view_, settings());
  QTest::keyClick(miniGame(), Qt::Key_M);
  EXPECT_TRUE(sound.on());
  EXPECT_FALSE(settings().aimSound().has_value());
}

// A value this version does not know is no choice.
TEST_F(AimChoice, AnUnknownValueIsNoChoice) {
  QDir().mkpath(directory_.filePath("config"));
  QFile file(directory_.filePath("config/zvrkotin.conf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General]\naim-sound=loud\nlanguage=en\n");
  file.close();
  EXPECT_FALSE(settings().aimSound().has_value());
  EXPECT_TRUE(settings().english());
}

}  // namespace
}  // namespace zvrkotin::app
