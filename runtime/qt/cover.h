#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace forms::qt {

// Tells a top-level window when other windows cover it whole, on an X11 desktop without a
// compositing manager (under one, a window always counts as seen). Elsewhere it never tells.
class CoverWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  // The one of the application, which owns it.
  static CoverWatch& shared();
  // From now on, `covered` hears whether the shown window is wholly covered.
  void watch(QWidget* window, std::function<void(bool covered)> covered);
  void forget(QWidget* window);

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  explicit CoverWatch(QObject* parent);

  QHash<quintptr, std::function<void(bool)>> watched_;  // by X window
};

}  // namespace forms::qt
