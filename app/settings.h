#pragma once

#include <QString>
#include <optional>

namespace zvrkotin {
class Game;
}

namespace zvrkotin::app {

// The player's settings, kept apart from the save file in the XDG configuration folder
// ($XDG_CONFIG_HOME/zvrkotin/zvrkotin.conf, by default ~/.config/zvrkotin/zvrkotin.conf): the
// language chosen last, and whether the aim of the mini-game sounds.
class Settings {
 public:
  explicit Settings(QString file = defaultFile());
  static QString defaultFile();

  bool english() const;
  // Stored at once; a folder that cannot be written is reported on standard error, and the game
  // goes on.
  void setEnglish(bool english);

  // The player's last choice of the aim's sound, none before the first.
  std::optional<bool> aimSound() const;
  void setAimSound(bool on);

 private:
  void store(const char* key, const QString& value, const char* what);

  QString file_;
};

// The real game starts in the language the player chose last and remembers each switch as it is
// made. The script driver does neither: it always starts in Serbian.
void followRememberedLanguage(Game& game, const Settings& settings = Settings());

}  // namespace zvrkotin::app
