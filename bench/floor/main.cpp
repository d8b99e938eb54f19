// The least a Qt Widgets program costs for waking a given number of times a second: a window of
// the game's size, and one precise single-shot timer re-armed at every wake-up, as the game's
// clock is, with nothing else to do. Beside the unmapped game it shows what the wake-ups alone
// cost, whatever the program does when it wakes.
// Usage: floor_window WAKEUPS_PER_SECOND
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const double rate = argc > 1 ? std::atof(argv[1]) : 0;
  if (rate <= 0) return 2;
  QWidget window;
  window.resize(240, 233);
  window.show();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  const int interval = static_cast<int>(1000 / rate);
  QObject::connect(&timer, &QTimer::timeout, [&] { timer.start(interval); });
  timer.start(interval);
  return app.exec();
}
