/*
 * Writes one session of the real game to a capped journal file, one entry (instant, kind, text)
 * per write. The constructor hooks the journal listener, the scheduler's late-run observer and the
 * view's input callback, and the destructor unhooks all of them, along with the password witness
 * that started installs. After started, a one-minute timer samples the needs, first letting the
 * view's clock run the ticks already due.
 */
#include "app/journal.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "game/game.h"
#include "game/needsample.h"
#include "persist/savefile.h"
#include "runtime/convert.h"
#include "runtime/qt/view.h"

namespace zvrkotin {

namespace {

// Sixty thousand milliseconds, so there is one needs sample a minute.
constexpr int sampleInterval = 60 * 1000;

std::string utcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  // The UTC timestamp's twenty characters and terminator fit the 32-byte buffer.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

JournalRecorder::JournalRecorder(Game& game, forms::qt::View& view, std::size_t cap)
    : game_(game), view_(view), file_(fileName, cap, [](const std::string& message) {
        // The file's own messages go to standard error with the program's prefix.
        std::cerr << "zvrkotin: " << message << "\n";
      }) {
  write(game_.scheduler().now(), "start", ZVRKOTIN_VERSION " " + utcNow());
  journal::setListener([this](std::string_view kind, std::string_view text) { note(kind, text); });
  game_.scheduler().setLateRunObserver([this](std::int64_t wake, std::int64_t firstDue) {
    write(wake, "late", std::to_string(firstDue));
  });
  view_.onInput = [this](std::int64_t instant, const std::string& input) {
    // An input is split at its first space: "click ok" gives kind "click" and text "ok", while an
    // input without a space becomes the whole kind with an empty text.
    const std::size_t blank = input.find(' ');
    write(instant, input.substr(0, blank),
          blank == std::string::npos ? "" : input.substr(blank + 1));
  };
}

JournalRecorder::~JournalRecorder() {
  setPasswordWitness(nullptr);
  journal::setListener(nullptr);
  game_.scheduler().setLateRunObserver(nullptr);
  view_.onInput = nullptr;
}

void JournalRecorder::started() {
  const std::int64_t now = game_.scheduler().now();
  write(now, "language", game_.language() == forms::Language::english ? "en" : "sr");
  write(now, "separator", forms::decimalSeparator());
  setPasswordWitness(this);
  minutes_.setInterval(sampleInterval);
  connect(&minutes_, &QTimer::timeout, this, [this] { sample(); });
  minutes_.start();
}

void JournalRecorder::write(std::int64_t instant, std::string_view kind, std::string_view text) {
  file_.append({instant, std::string(kind), std::string(text)});
}

// A save block comes as its sixteen lines, one entry each, so that a person can read it.
void JournalRecorder::note(std::string_view kind, std::string_view text) {
  const std::int64_t now = game_.scheduler().now();
  if (kind != "save") return write(now, kind, text);
  // Only lines ended by CRLF are written. A trailing piece without one is dropped, and two CRLFs
  // in a row give an empty entry.
  for (std::size_t begin = 0, end; (end = text.find("\r\n", begin)) != std::string_view::npos;
       begin = end + 2) {
    write(now, kind, text.substr(begin, end - begin));
  }
}

void JournalRecorder::sample() {
  if (game_.ended() || !game_.form("pet", false)) return;
  // The needs as they stand now: the ticks due by now run first, as before an input.
  view_.clock().catchUp();
  view_.clock().rearm();
  if (game_.ended()) return;
  write(game_.scheduler().now(), "needs", needsText(game_));
}

void JournalRecorder::hashed(const std::string& hash) {
  write(game_.scheduler().now(), "hash", hash);
}

void JournalRecorder::checked(bool right) {
  write(game_.scheduler().now(), "check", right ? "right" : "wrong");
}

}  // namespace zvrkotin
