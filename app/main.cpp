#include <QApplication>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "app/aimsound.h"
#include "app/attention.h"
#include "app/cmdline.h"
#include "app/diary.h"
#include "app/display.h"
#include "app/failuredialog.h"
#include "app/instance.h"
#include "app/journal.h"
#include "app/lastsave.h"
#include "app/platform.h"
#include "app/session.h"
#include "app/settings.h"
#include "app/startlistener.h"
#include "game/game.h"
#include "persist/savefile.h"
#include "runtime/convert.h"
#include "runtime/qt/look.h"
#include "runtime/qt/platform.h"
#include "runtime/qt/view.h"

int main(int argc, char* argv[]) {
  // Started from a launcher that has gone, standard error is a pipe nobody reads: a message to it
  // fails (EPIPE) instead of ending the game.
  std::signal(SIGPIPE, SIG_IGN);
  const auto command = zvrkotin::app::readCommandLine(argc, argv, std::cout, std::cerr);
  if (command.exitStatus) return *command.exitStatus;

  // One game per pet. Without a save there is nothing to guard: the start reports it missing.
  // A launcher's failure to show (--show-error) concerns no save.
  zvrkotin::Claim claim;
  if (!command.errorToShow && std::filesystem::exists(zvrkotin::SaveFile::fileName)) {
    claim = zvrkotin::claimPet(zvrkotin::SaveFile::fileName, std::cerr);
    if (claim.exitStatus) return *claim.exitStatus;
  }
  // Listening from the moment the pet is held: a start in the meantime waits in the queue.
  zvrkotin::StartSockets startSockets(claim.folder);
  if (claim.lock) startSockets.listen(claim.lock->keys());
  // A second start has handed over by now, without a window of its own, so it needed no display.
  zvrkotin::app::choosePlatform(argc, argv);
  if (const auto problem = zvrkotin::app::displayProblem(argc, argv)) {
    std::cerr << "zvrkotin: " << *problem << "\n";
    return 1;
  }
  forms::qt::configurePlatform();
  QApplication app(argc, argv);
  // Qt has set the process locale from the environment by now; captions follow its separator.
  forms::useProcessLocale();
  forms::qt::installLook();
  if (command.errorToShow) {  // the launcher's failure, for a player who sees no terminal
    zvrkotin::app::showFailure(QString::fromStdString(*command.errorToShow));
    return 1;
  }

  zvrkotin::Game game;
  forms::qt::View view(game);
  // The error reads in the language of the game; before the pet's window is up (a save that
  // cannot be read), in the language the player chose last.
  bool started = false;
  game.onError = [&game, &started](const std::string&) {
    const forms::Language language =
        started ? game.language() : zvrkotin::app::rememberedLanguage();
    QString text = QString::fromStdString(game.error(language));
    if (game.errorLeftStateWhole()) {
      const bool english = language == forms::Language::english;
      try {
        game.saveAfterHarmlessError();
        text += english ? QStringLiteral("\n\nThe pet was saved as a close would have saved it.")
                        : QStringLiteral("\n\nLjubimac je sacuvan kao pri zatvaranju.");
      } catch (const forms::RuntimeError& e) {
        text += QStringLiteral("\n\n") + QString::fromStdString(e.in(language));
      }
    }
    zvrkotin::app::showFailure(text);
    QCoreApplication::exit(1);
  };
  zvrkotin::Session session(game, view);
  std::function<void()> followSave;
  zvrkotin::StartListener starts([&session] { return session.bringToFront(); },
                                 [&](int socket) {
                                   const std::string key = startSockets.keyOf(socket);
                                   followSave();
                                   return claim.lock && !key.empty() &&
                                          std::ranges::count(claim.lock->keys(), key) > 0;
                                 });
  starts.watch(startSockets.descriptors());
  // A save that replaced the file by a new one changes the file's key: the game follows it.
  followSave = [&] {
    if (claim.lock && claim.lock->follow()) {
      startSockets.listen(claim.lock->keys());
      starts.watch(startSockets.descriptors());
    }
  };
  session.onSaved = followSave;
  zvrkotin::app::SaveBeforeExit lostDisplay([&session] { session.saveAsClose(); });
  zvrkotin::JournalRecorder journal(game, view);
  zvrkotin::app::AimSound aimSound(game, view);
  game.start();
  // A failure while loading (an unreadable save file) ends the program before the event loop.
  if (game.ended()) return game.error().empty() ? 0 : 1;
  zvrkotin::app::followRememberedLanguage(game);
  journal.started();
  zvrkotin::offerDiary(game, view, zvrkotin::JournalRecorder::fileName);
  started = true;
  // A save that cannot be written is said now, not after the whole session.
  session.warnIfSaveWouldFail();
  zvrkotin::app::askForAttention(view, game);
  view.clock().rearm();
  return QApplication::exec();
}
