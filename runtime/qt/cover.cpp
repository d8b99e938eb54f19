/*
 * Tells a caller when another window wholly covers one of its top-level windows, on X11 only. The
 * application-wide watcher filters every native event. `watch` adds visibility changes to the X
 * window's event mask and stores the callback under the X window id. The filter passes each
 * visibility notice for a stored window to its callback, as fully obscured or not. Without an X11
 * connection `watch` stores nothing, so no callback ever runs.
 */
#include "runtime/qt/cover.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <memory>

namespace forms::qt {

CoverWatch& CoverWatch::shared() {
  // Parented to the application object, which deletes it, so this needs the QApplication to exist
  // first.
  static CoverWatch* watch = new CoverWatch(qApp);
  return *watch;
}

CoverWatch::CoverWatch(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

void CoverWatch::watch(QWidget* window, std::function<void(bool)> covered) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  // The window system sends visibility changes only to whoever asks, on top of what Qt asks for.
  const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                      nullptr),
      &free);
  if (!attributes) return;
  // Adding to the mask the window already has keeps the events Qt asked for; writing the flag
  // alone would drop them.
  const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
  // Watching the same window again replaces its callback.
  watched_[id] = std::move(covered);
}

void CoverWatch::forget(QWidget* window) {
  if (window->internalWinId()) watched_.remove(window->internalWinId());
}

bool CoverWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || watched_.isEmpty()) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks events sent by another client and is masked off, so those match as well.
  if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
  const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
  const auto it = watched_.constFind(visibility->window);
  if (it != watched_.constEnd()) (*it)(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
  // Always false, so Qt still handles every event itself.
  return false;
}

}  // namespace forms::qt
