#include "app/session.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <csignal>
#include <iostream>

#include "app/failuredialog.h"
#include "game/game.h"
#include "persist/files.h"
#include "runtime/qt/view.h"
#include "runtime/qt/window.h"

namespace zvrkotin {

namespace {

constexpr int checkpointInterval = 60 * 1000;

bool inEnglish(const Game& game) {
  return game.language() == forms::Language::english;
}

}  // namespace

Session::Session(Game& game, forms::qt::View& view)
    : game_(game),
      view_(view),
      signalPipe_({SIGTERM, SIGHUP, SIGINT, SIGQUIT}, [this](int signal) { signalled(signal); }) {
  game_.onSaveFailed = [this](const std::string& message) {
    saveFailed(QString::fromStdString(message));
  };
  checkpoints_.setInterval(checkpointInterval);
  connect(&checkpoints_, &QTimer::timeout, this, [this] { checkpoint(); });
  checkpoints_.start();
  auto* app = qApp;
  connect(app, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager& manager) { sessionSaves(manager); });
  connect(app, &QGuiApplication::saveStateRequest, this, [this](QSessionManager& manager) {
    // A restored session would start the bare game in some folder without the pet's save.
    manager.setRestartHint(QSessionManager::RestartNever);
    // The manager's own checkpoint (xsm's on SIGUSR1) asks for the state to restart with alone,
    // which the game has none of; the pet is saved all the same. With the data committed
    // just before, it is saved twice, which costs nothing.
    checkpoint();
  });
}

void Session::signalled(int signal) {
  if (!game_.ended()) {
    // a logout, a shutdown, a closed terminal, Ctrl+C, the quit key of a terminal (SIGQUIT)
    closeMainWindow();
  } else {
    // Nothing is left to save (the report of a failed start shows): end as if not caught.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

void Session::closeMainWindow() {
  if (game_.ended()) return;
  if (forms::Form* main = game_.form("pet", false)) {
    view_.dispatch([this, main] {
      view_.heard("close pet");
      main->unload();
    });
  }
}

bool Session::bringToFront() {
  if (game_.ended()) return false;
  forms::Form* main = game_.form("pet", false);
  QWidget* window = main ? view_.window(*main) : nullptr;
  if (!window) return true;
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->show();
  window->raise();
  window->activateWindow();
  return true;
}

void Session::checkpoint() {
  // The play goes on after a failure; the close will say what stands in the way, and can be
  // tried again.
  writeCheckpoint("checkpoint");
}

void Session::saveAsClose() {
  view_.stopMirroring();
  writeCheckpoint("the display is gone; save");
}

void Session::writeCheckpoint(const char* occasion) {
  if (game_.ended()) return;
  try {
    save();
  } catch (const forms::RuntimeError& e) {
    std::cerr << "zvrkotin: " << occasion << ": " << e.what() << "\n";
  }
}

void Session::save() {
  // An unseen window's ticks may run late: the save takes the pet as it stands now.
  view_.clock().catchUp();
  view_.clock().rearm();
  game_.checkpoint();
  if (onSaved) onSaved();
}

// The manager asks every client to save both for a checkpoint, after which the session goes on,
// and before a logout, which another client may still cancel: so the pet is saved and keeps
// playing. The session's real end comes as the manager's last word (which Qt turns into a quit,
// a close of every window) or as a signal, and closes the window as "Zatvori" does.
void Session::sessionSaves(QSessionManager& manager) {
  manager.setRestartHint(QSessionManager::RestartNever);
  try {
    save();
  } catch (const forms::RuntimeError& e) {
    std::cerr << "zvrkotin: session save: " << e.what() << "\n";
    // The pet could not be saved: the player gets to see why before a logout goes on.
    if (manager.allowsInteraction()) {
      manager.cancel();
      saveFailed(QString::fromStdString(e.what()));
    }
  }
}

void Session::warnIfSaveWouldFail() {
  const std::optional<forms::RuntimeError> problem = whySaveWouldFail(SaveFile::fileName);
  if (!problem || game_.ended()) return;
  std::cerr << "zvrkotin: " << problem->what() << "\n";
  const bool english = inEnglish(game_);
  forms::Form* main = game_.form("pet", false);
  if (!warning_) {
    warning_ = new QMessageBox(main ? view_.window(*main) : nullptr);
    warning_->setAttribute(Qt::WA_DeleteOnClose);
    warning_->setIcon(QMessageBox::Warning);
    app::dressAsGame(*warning_);
  }
  warning_->setText(english ? QStringLiteral("The pet cannot be saved where it is.")
                            : QStringLiteral("Ljubimac ne moze da se sacuva tamo gde je."));
  warning_->setInformativeText(QString::fromStdString(
      problem->in(english ? forms::Language::english : forms::Language::serbian)));
  warning_->open();
}

void Session::saveFailed(const QString& message) {
  const bool english = inEnglish(game_);
  if (!failure_) {
    forms::Form* main = game_.form("pet", false);
    failure_ = new QMessageBox(main ? view_.window(*main) : nullptr);
    failure_->setAttribute(Qt::WA_DeleteOnClose);
    failure_->setIcon(QMessageBox::Warning);
    app::dressAsGame(*failure_);
    QPushButton* retry = failure_->addButton(
        english ? QStringLiteral("&Try again") : QStringLiteral("&Pokusaj ponovo"),
        QMessageBox::AcceptRole);
    QPushButton* quit = failure_->addButton(
        english ? QStringLiteral("&Quit without saving") : QStringLiteral("&Izadji bez cuvanja"),
        QMessageBox::DestructiveRole);
    failure_->addButton(
        english ? QStringLiteral("&Back to the pet") : QStringLiteral("&Nazad ljubimcu"),
        QMessageBox::RejectRole);
    failure_->setDefaultButton(retry);
    connect(failure_, &QMessageBox::buttonClicked, this, [this, retry, quit](auto* button) {
      // Queued: the box closes first, and a retry that fails again opens a fresh one.
      if (button == retry) {
        QTimer::singleShot(0, this, [this] { closeMainWindow(); });
      } else if (button == quit) {
        QTimer::singleShot(0, this, [this] { game_.end(); });
      }
    });
  }
  failure_->setText(english ? QStringLiteral("The pet was not saved, so the game stays open.")
                            : QStringLiteral("Ljubimac nije sacuvan, pa igra ostaje otvorena."));
  failure_->setInformativeText(message);
  failure_->open();
  failure_->raise();
  failure_->activateWindow();
}

}  // namespace zvrkotin
