#include "app/session.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <csignal>
#include <iostream>

#include "game/game.h"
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
      signalPipe_({SIGTERM, SIGHUP, SIGINT, SIGUSR1}, [this](int signal) { signalled(signal); }) {
  game_.onSaveFailed = [this](const std::string& message) {
    saveFailed(QString::fromStdString(message));
  };
  checkpoints_.setInterval(checkpointInterval);
  connect(&checkpoints_, &QTimer::timeout, this, [this] { checkpoint(); });
  checkpoints_.start();
  auto* app = qApp;
  connect(app, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager& manager) { sessionEnds(manager); });
  // A restored session would start the bare game in some folder without the pet's save.
  connect(app, &QGuiApplication::saveStateRequest, this,
          [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
}

void Session::signalled(int signal) {
  if (signal == SIGUSR1) {
    bringToFront();  // a second start on the same save
  } else if (!game_.ended()) {
    closeMainWindow();  // a logout, a shutdown, a closed terminal, Ctrl+C
  } else {
    // Nothing is left to save (the report of a failed start shows): end as if not caught.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

void Session::closeMainWindow() {
  if (game_.ended()) return;
  if (forms::Form* main = game_.form("pet", false)) view_.dispatch([main] { main->unload(); });
}

void Session::bringToFront() {
  if (game_.ended()) return;
  forms::Form* main = game_.form("pet", false);
  QWidget* window = main ? view_.window(*main) : nullptr;
  if (!window) return;
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->show();
  window->raise();
  window->activateWindow();
}

void Session::checkpoint() {
  // An unseen window's ticks may run late: the save takes the pet as it stands now.
  view_.clock().catchUp();
  view_.clock().rearm();
  try {
    game_.checkpoint();
  } catch (const forms::RuntimeError& e) {
    // The play goes on; the close will say what stands in the way, and can be tried again.
    std::cerr << "zvrkotin: checkpoint: " << e.what() << "\n";
  }
}

void Session::sessionEnds(QSessionManager& manager) {
  manager.setRestartHint(QSessionManager::RestartNever);
  closeMainWindow();
  // The pet could not be saved: the player gets to see why before the session goes.
  if (!game_.ended() && manager.allowsInteraction()) manager.cancel();
}

void Session::saveFailed(const QString& message) {
  const bool english = inEnglish(game_);
  if (!failure_) {
    forms::Form* main = game_.form("pet", false);
    failure_ = new QMessageBox(main ? view_.window(*main) : nullptr);
    failure_->setAttribute(Qt::WA_DeleteOnClose);
    failure_->setIcon(QMessageBox::Warning);
    failure_->setWindowTitle(QStringLiteral("Zvrkotin"));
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
