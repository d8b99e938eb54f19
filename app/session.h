#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "app/signals.h"

class QMessageBox;
class QSessionManager;

namespace forms::qt {
class View;
}

namespace zvrkotin {

class Game;

// The game's life on the desktop, beside the play itself: the end of a session (a signal, the
// session manager) closes the main window as "Zatvori" does, so the pet is saved; a checkpoint
// every minute keeps what a crash or a lost display would cost to that minute; a close that
// cannot save keeps the window and asks the player; a second start brings the window forward.
class Session : public QObject {
 public:
  Session(Game& game, forms::qt::View& view);

  // The close of "Zatvori": the save, and the end of the program.
  void closeMainWindow();
  void bringToFront();
  // At the start: a save that could not be written (a read-only folder whose file cannot be
  // written either, a read-only file with several names) is told at once, in the game's
  // language, while the play goes on.
  void warnIfSaveWouldFail();

 private:
  void signalled(int signal);
  void checkpoint();
  void saveFailed(const QString& message);
  void sessionEnds(QSessionManager& manager);

  Game& game_;
  forms::qt::View& view_;
  SignalPipe signalPipe_;
  QTimer checkpoints_;
  QPointer<QMessageBox> failure_, warning_;
};

}  // namespace zvrkotin
