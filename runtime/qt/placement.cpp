/*
 * Helpers that place windows on screen. `keptInside` moves a frame into an area. `frameMargins`
 * measures the window manager's frame around a shown widget, or else falls back to fixed margins.
 * `besideRealFrame` moves a point that touched a nominal frame's right or bottom edge out to the
 * real frame's edge. `screenFor` picks the screen a frame belongs to.
 */
#include "runtime/qt/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace forms::qt {

QPoint keptInside(const QRect& frame, const QRect& area) {
  // The far edge is pulled in first, the near one last, so that the top-left corner wins.
  auto keep = [](int start, int length, int areaStart, int areaLength) {
    // With area x 0 and width 1000, a frame at 900 of width 200 gives min(900, 800) = 800. A frame
    // of width 1200 gives -200, which max raises to 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
  };
  return {keep(frame.x(), frame.width(), area.x(), area.width()),
          keep(frame.y(), frame.height(), area.y(), area.height())};
}

QMargins frameMargins(const QWidget* reference) {
  if (reference && reference->isVisible()) {
    const QRect frame = reference->frameGeometry();
    const QRect inner = reference->geometry();
    const QMargins measured(inner.left() - frame.left(), inner.top() - frame.top(),
                            frame.right() - inner.right(), frame.bottom() - inner.bottom());
    // Equal geometries, as before the frame is known, fall back to the nominal margins.
    if (!measured.isNull()) return measured;
  }
  return {3, 22, 3, 3};
}

QPoint besideRealFrame(QPoint position, const QRect& nominal, const QRect& real) {
  const bool besideRows = position.y() >= nominal.top() && position.y() <= nominal.bottom();
  const bool besideColumns = position.x() >= nominal.left() && position.x() <= nominal.right();
  // Only a point exactly one pixel past the edge moves: with nominal right 399 and real right 405,
  // x 400 becomes 406.
  if (besideRows && position.x() == nominal.right() + 1) position.setX(real.right() + 1);
  if (besideColumns && position.y() == nominal.bottom() + 1) position.setY(real.bottom() + 1);
  return position;
}

QScreen* screenFor(const QRect& frame, const QWidget* fallback) {
  // Centre first, then top-left, then the fallback widget's screen, then the primary screen.
  if (QScreen* screen = QGuiApplication::screenAt(frame.center())) return screen;
  if (QScreen* screen = QGuiApplication::screenAt(frame.topLeft())) return screen;
  if (fallback && fallback->screen()) return fallback->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace forms::qt
