#include <QApplication>
#include <QMessageBox>

#include "game/game.h"
#include "runtime/convert.h"
#include "runtime/qt/look.h"
#include "runtime/qt/view.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Qt has set the process locale from the environment by now; captions follow its separator.
  forms::useProcessLocale();
  forms::qt::installLook(app);

  zvrkotin::Game game;
  forms::qt::View view(game);
  game.onError = [](const std::string& message) {
    QMessageBox::critical(nullptr, "Zvrkotin", QString::fromStdString(message));
    QCoreApplication::exit(1);
  };
  game.start();
  // A failure while loading (an unreadable save file) ends the program before the event loop.
  if (game.ended()) return game.error().empty() ? 0 : 1;
  view.clock().rearm();
  return app.exec();
}
