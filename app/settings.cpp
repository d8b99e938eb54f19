/*
 * Keeps the player's language and aim-sound choices in an INI file. Each read and each write opens
 * a fresh QSettings, so nothing is cached between calls. Writes are synced at once, and a failure
 * is printed on standard error. followRememberedLanguage applies the stored language to a game and
 * stores every later switch.
 */
#include "app/settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <iostream>

#include "game/game.h"

namespace zvrkotin::app {

namespace {

constexpr const char* languageKey = "language";
constexpr const char* aimSoundKey = "aim-sound";

}  // namespace

Settings::Settings(QString file) : file_(std::move(file)) {}

QString Settings::defaultFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/zvrkotin/zvrkotin.conf";
}

bool Settings::english() const {
  // Any value but "en", including no value at all, reads as Serbian.
  return QSettings(file_, QSettings::IniFormat).value(languageKey).toString() == "en";
}

void Settings::setEnglish(bool english) {
  store(languageKey, english ? "en" : "sr", "the language");
}

std::optional<bool> Settings::aimSound() const {
  const QString value = QSettings(file_, QSettings::IniFormat).value(aimSoundKey).toString();
  if (value == "on") return true;
  if (value == "off") return false;
  return std::nullopt;  // never chosen, or a value this version does not know
}

void Settings::setAimSound(bool on) {
  store(aimSoundKey, on ? "on" : "off", "the aim's sound");
}

void Settings::store(const char* key, const QString& value, const char* what) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(key, value);
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    std::cerr << "zvrkotin: cannot remember " << what << " in " << file_.toStdString() << "\n";
  }
}

void followRememberedLanguage(Game& game, const Settings& settings) {
  if (settings.english()) game.startInEnglish();
  // The lambda keeps its own copy of the settings, so it does not rely on the caller's object; it
  // is mutable because setEnglish is not const.
  game.onLanguageSwitched = [remembered = settings](bool english) mutable {
    remembered.setEnglish(english);
  };
}

}  // namespace zvrkotin::app
