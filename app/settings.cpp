#include "app/settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <iostream>

#include "game/game.h"

namespace zvrkotin::app {

namespace {

constexpr const char* languageKey = "language";

}  // namespace

Settings::Settings(QString file) : file_(std::move(file)) {}

QString Settings::defaultFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/zvrkotin/zvrkotin.conf";
}

bool Settings::english() const {
  return QSettings(file_, QSettings::IniFormat).value(languageKey).toString() == "en";
}

void Settings::setEnglish(bool english) {
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(languageKey, english ? "en" : "sr");
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    std::cerr << "zvrkotin: cannot remember the language in " << file_.toStdString() << "\n";
  }
}

void followRememberedLanguage(Game& game, const Settings& settings) {
  if (settings.english()) game.startInEnglish();
  game.onLanguageSwitched = [remembered = settings](bool english) mutable {
    remembered.setEnglish(english);
  };
}

}  // namespace zvrkotin::app
