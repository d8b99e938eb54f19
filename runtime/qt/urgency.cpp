#include "runtime/qt/urgency.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace forms::qt {

namespace {

// WM_HINTS: nine 32-bit fields, the first holding the flags; bit 8 is the urgency.
constexpr std::uint32_t urgencyFlag = 1u << 8;
constexpr int hintFields = 9;

void setUrgency(QWidget* window, bool urgent) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !window->windowHandle()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  // The other hints (the input model, the window group) are Qt's, and stay as they are.
  std::array<std::uint32_t, hintFields> hints{};
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, hintFields),
          nullptr),
      &free);
  if (reply && reply->format == 32) {
    const int length =
        std::min(xcb_get_property_value_length(reply.get()), static_cast<int>(sizeof hints));
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), static_cast<size_t>(length));
  }
  const std::uint32_t flags = urgent ? hints[0] | urgencyFlag : hints[0] & ~urgencyFlag;
  if (reply && reply->format == 32 && flags == hints[0]) return;
  hints[0] = flags;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                      32, hintFields, hints.data());
  xcb_flush(connection);
}

// Clears the urgency flag when its window is active again, and then goes. A window minimised
// while active may be shown again without Qt hearing of a new activation, hence the state too.
class UrgencyEnd : public QObject {
 public:
  static constexpr const char* name = "urgencyEnd";

  explicit UrgencyEnd(QWidget* window) : QObject(window) {
    setObjectName(name);
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::WindowStateChange) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->isActiveWindow() && !window->isMinimized()) {
      setUrgency(window, false);
      window->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void askForAttention(QWidget* window) {
  if (!window) return;
  QApplication::alert(window);
  setUrgency(window, true);
  if (!window->findChild<QObject*>(UrgencyEnd::name, Qt::FindDirectChildrenOnly)) {
    new UrgencyEnd(window);
  }
}

}  // namespace forms::qt
