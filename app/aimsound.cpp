#include "app/aimsound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game/game.h"
#include "runtime/qt/speech.h"
#include "runtime/qt/view.h"
#include "runtime/qt/window.h"

namespace zvrkotin::app {

namespace {

// Silent unless asked for (QT_LOGGING_RULES="zvrkotin.aim.info=true", or .debug for every tone):
// whether the aim is heard, and where.
Q_LOGGING_CATEGORY(aimLog, "zvrkotin.aim", QtWarningMsg)

constexpr int sampleRate = 44100;
// A step's tone fills most of the time to the next step, up to this; a tone that overran the
// next one would pile the sound up behind the marker.
constexpr int longestToneMs = 25;
constexpr int shortestToneMs = 6;

}  // namespace

QByteArray toneSamples(const forms::SweepTone& tone, int rate, int ms) {
  const int frames = rate * ms / 1000;
  const int fade = std::min(frames / 2, rate * 2 / 1000);  // 2 ms in and out
  // Equal-power panning: the sum of both ears' power stays the same across the field.
  const double angle = (std::clamp(tone.pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
  const double left = std::cos(angle), right = std::sin(angle);
  const double loudness = tone.onTarget ? 0.6 : 0.3;
  QByteArray samples(frames * 2 * int(sizeof(std::int16_t)), Qt::Uninitialized);
  auto* out = reinterpret_cast<std::int16_t*>(samples.data());
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / rate;
    double wave = std::sin(2 * std::numbers::pi * tone.frequency * t);
    if (tone.onTarget) wave = (wave + std::sin(4 * std::numbers::pi * tone.frequency * t)) / 2;
    const double envelope = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
    const double value = wave * envelope * loudness * 32767;
    out[2 * i] = static_cast<std::int16_t>(std::lround(value * left));
    out[2 * i + 1] = static_cast<std::int16_t>(std::lround(value * right));
  }
  return samples;
}

AimSound::AimSound(Game& game, forms::qt::View& view, Settings settings)
    : game_(game), view_(view), settings_(std::move(settings)), chosen_(settings_.aimSound()) {
  qApp->installEventFilter(this);
  game_.sweepListener = this;
}

AimSound::~AimSound() {
  game_.sweepListener = nullptr;
}

forms::qt::FormWindow* AimSound::miniGameWindow() const {
  forms::Form* mini = game_.form("basket", false);
  return mini ? view_.window(*mini) : nullptr;
}

// The desktop's accessibility bus says whether a screen reader runs. Asked without waiting, at
// each opening of the mini-game, so that a screen reader started meanwhile is heard of; no bus,
// or no answer, is no screen reader.
void AimSound::askForScreenReader() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage ask = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                    "org.freedesktop.DBus.Properties", "Get");
  ask << QString("org.a11y.Status") << QString("ScreenReaderEnabled");
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, 2000), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    QDBusPendingReply<QDBusVariant> reply = *w;
    w->deleteLater();
    if (reply.isError()) return;
    const bool was = on();
    screenReader_ = reply.value().variant().toBool();
    if (on() && !was && miniGameWindow() && miniGameWindow()->isVisible()) tell(true);
  });
}

bool AimSound::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::Show) return false;
  QWidget* window = miniGameWindow();
  if (!window) return false;
  if (event->type() == QEvent::Show) {
    if (watched == window) askForScreenReader();
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (key->key() != toggleKey || key->modifiers() != Qt::NoModifier || !widget ||
      widget->window() != window) {
    return false;
  }
  if (!key->isAutoRepeat()) toggle();
  return true;
}

void AimSound::toggle() {
  chosen_ = !on();
  settings_.setAimSound(*chosen_);
  tell(*chosen_);
}

// Said the way the game tells its news, in the player's language.
void AimSound::tell(bool on) {
  forms::qt::FormWindow* window = miniGameWindow();
  if (!window || !window->speech()) return;
  const forms::Words words = on ? forms::Words{"Zvuk nisana ukljucen", "Aim sound on"}
                                : forms::Words{"Zvuk nisana iskljucen", "Aim sound off"};
  window->speech()->announce(QString::fromStdString(words.in(game_.language())));
}

// The default output, opened at the first tone: none, or one that fails, leaves the aim silent.
QIODevice* AimSound::output() {
  if (device_ || unavailable_) return device_;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setSampleRate(sampleRate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isNull() || !device.isFormatSupported(format)) {
    qCInfo(aimLog) << "no audio output: the aim stays silent";
    unavailable_ = true;
    return nullptr;
  }
  sink_ = std::make_unique<QAudioSink>(device, format);
  // A short buffer keeps each tone close to its step.
  sink_->setBufferSize(sampleRate * 4 * 80 / 1000);
  device_ = sink_->start();
  if (!device_ || sink_->error() != QAudio::NoError) {
    qCInfo(aimLog) << "the audio output refused the aim's tones: the aim stays silent";
    sink_.reset();
    device_ = nullptr;
    unavailable_ = true;
  } else {
    qCInfo(aimLog) << "the aim is heard on" << device.description();
  }
  return device_;
}

void AimSound::swept(const forms::SweepStep& step) {
  const qint64 sinceLast = sinceStep_.isValid() ? sinceStep_.restart() : longestToneMs;
  if (!sinceStep_.isValid()) sinceStep_.start();
  if (!on()) return;
  QIODevice* out = output();
  if (!out) return;
  if (sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError) {
    // The device went away while playing: silent from now on.
    qCInfo(aimLog) << "the audio output failed: the aim stays silent";
    sink_.reset();
    device_ = nullptr;
    unavailable_ = true;
    return;
  }
  const int ms = std::clamp(int(sinceLast * 3 / 4), shortestToneMs, longestToneMs);
  const forms::SweepTone tone = forms::sweepTone(step);
  out->write(toneSamples(tone, sampleRate, ms));
  qCDebug(aimLog, "tone %.0f Hz, pan %+.2f, %d ms%s", tone.frequency, tone.pan, ms,
          tone.onTarget ? ", on target" : "");
}

}  // namespace zvrkotin::app
