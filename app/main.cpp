#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/aimsound.h"
#include "app/attention.h"
#include "app/cmdline.h"
#include "app/failuredialog.h"
#include "app/instance.h"
#include "app/platform.h"
#include "app/session.h"
#include "app/settings.h"
#include "game/game.h"
#include "persist/lock.h"
#include "persist/savefile.h"
#include "runtime/convert.h"
#include "runtime/qt/look.h"
#include "runtime/qt/platform.h"
#include "runtime/qt/view.h"

int main(int argc, char* argv[]) {
  const auto command = zvrkotin::app::readCommandLine(argc, argv, std::cout, std::cerr);
  if (command.exitStatus) return *command.exitStatus;

  // One game per save. Without a save there is nothing to guard: the start reports it missing.
  // A launcher's failure to show (--show-error) concerns no save.
  std::optional<zvrkotin::SaveLock> lock;
  if (!command.errorToShow && std::filesystem::exists(zvrkotin::SaveFile::fileName)) {
    lock.emplace(zvrkotin::SaveFile::fileName);
    if (lock->state() == zvrkotin::SaveLock::State::busy) {
      return zvrkotin::handOverToRunningGame(*lock);
    }
  }
  zvrkotin::app::choosePlatform(argc, argv);
  forms::qt::configurePlatform();
  QApplication app(argc, argv);
  // Qt has set the process locale from the environment by now; captions follow its separator.
  forms::useProcessLocale();
  forms::qt::installLook(app);
  if (command.errorToShow) {  // the launcher's failure, for a player who sees no terminal
    zvrkotin::app::showFailure(QString::fromStdString(*command.errorToShow));
    return 1;
  }

  zvrkotin::Game game;
  forms::qt::View view(game);
  game.onError = [](const std::string& message) {
    QMessageBox::critical(nullptr, "Zvrkotin", QString::fromStdString(message));
    QCoreApplication::exit(1);
  };
  zvrkotin::Session session(game, view);
  zvrkotin::app::AimSound aimSound(game, view);
  game.start();
  // A failure while loading (an unreadable save file) ends the program before the event loop.
  if (game.ended()) return game.error().empty() ? 0 : 1;
  zvrkotin::app::followRememberedLanguage(game);
  zvrkotin::app::askForAttention(view, game);
  view.clock().rearm();
  return app.exec();
}
