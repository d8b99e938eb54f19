#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <string>
#include <string_view>

#include "persist/journal.h"
#include "persist/password.h"

namespace forms::qt {
class View;
}

namespace zvrkotin {

class Game;

// The real game's journal, "Zvrkotin.journal" beside the save: the start (the version, the save
// blocks loaded, the language and decimal separator), every input of the player at the
// scheduler's instant it ran at, every wake-up of the real clock that ran ticks late, the answers
// of the password functions (never a password), the needs, age and weight once a minute, and the
// pet's life events. From it the script driver replays the session exactly (--replay).
class JournalRecorder : public QObject, private PasswordWitness {
 public:
  static constexpr const char* fileName = "Zvrkotin.journal";

  // Made before the game starts, so that it hears the save blocks the start loads.
  JournalRecorder(Game& game, forms::qt::View& view, std::size_t cap = JournalFile::defaultCap);
  ~JournalRecorder() override;

  // Once the game has started and taken its language.
  void started();

 private:
  void write(std::int64_t instant, std::string_view kind, std::string_view text);
  void note(std::string_view kind, std::string_view text);
  void sample();
  void hashed(const std::string& hash) override;
  void checked(bool right) override;

  Game& game_;
  forms::qt::View& view_;
  JournalFile file_;
  QTimer minutes_;
};

}  // namespace zvrkotin
