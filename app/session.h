#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "app/signals.h"

class QMessageBox;
class QSessionManager;

namespace forms::qt {
class View;
}

namespace zvrkotin {

class Game;

// The game's life on the desktop, beside the play itself: the end of a session (a signal, the
// session manager's last word) closes the main window as "Zatvori" does, so the pet is saved; the
// session manager's save and a checkpoint every minute save the pet as it plays on, keeping what
// a crash would cost to that moment; a lost display saves as a close would; a close that cannot
// save keeps the window and asks the player; a second start brings the window forward.
class Session : public QObject {
 public:
  Session(Game& game, forms::qt::View& view);

  // The close of "Zatvori": the save, and the end of the program.
  void closeMainWindow();
  // Brings the pet's window to the front; false when the game has ended (it is closing).
  bool bringToFront();
  // What a close at this instant would save, for an end without a close (a lost display). The
  // windows no longer follow the game after it.
  void saveAsClose();
  // At the start: a save that could not be written (a read-only folder whose file cannot be
  // written either, a read-only file with several names) is told at once, in the game's
  // language, while the play goes on.
  void warnIfSaveWouldFail();

  // After each save that the checkpoint made.
  std::function<void()> onSaved;

 private:
  void signalled(int signal);
  void checkpoint();
  // The save of a close at this instant, the game going on. Throws RuntimeError when it fails.
  void save();
  void writeCheckpoint(const char* occasion);
  void saveFailed(const QString& message);
  void sessionSaves(QSessionManager& manager);

  Game& game_;
  forms::qt::View& view_;
  SignalPipe signalPipe_;
  QTimer checkpoints_;
  QPointer<QMessageBox> failure_, warning_;
};

}  // namespace zvrkotin
