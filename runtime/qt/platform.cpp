#include "runtime/qt/platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

namespace forms::qt {

void configurePlatform() {
  // The window's pixels go to the X server inside the request instead of through shared memory.
  // The game's updates are a few thousand pixels, and with shared memory Qt waits for the server
  // to have read the last update before it paints the next one: a round trip, and two more
  // wake-ups of the process, at every step of the walking pet.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
  // The menus live in the window, never in a desktop's global menu bar; said before the first
  // menu bar, it spares that menu bar asking the session bus for a global one.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

}  // namespace forms::qt
