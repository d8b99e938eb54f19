#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

#include "runtime/controls.h"
#include "runtime/form.h"

// The classic layout in pixels: 15 twips to a logical pixel, and the nominal frame metrics that
// the game's outer window sizes assume.
namespace forms::qt {

constexpr float twipsPerPixel = 15;
constexpr int menuBarHeight = 19;

inline int pixels(float twips) {
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}
inline float twips(int pixels) {
  return static_cast<float>(pixels) * twipsPerPixel;
}

// Both edges are rounded, so that controls that meet in twips also meet in pixels.
inline QRect pixelRect(const Rect& rect) {
  const int left = pixels(rect.left), top = pixels(rect.top);
  return {left, top, pixels(rect.left + rect.width) - left, pixels(rect.top + rect.height) - top};
}

// Whether a control is shown and lies at least partly within a client area of SIZE: the window's
// edge hides what lies beyond it (the need panel below the short pet window, the picture store).
inline bool shownWithin(const Control& control, const QSize& size) {
  return control.visible() && pixelRect(control.rect()).intersects(QRect(QPoint(), size));
}

// The area the controls live in: the outer size less title bar, borders and menu bar.
inline QSize clientSize(const Form& form) {
  return {std::max(0, pixels(form.width() - form.frameWidth())),
          std::max(0, pixels(form.height() - form.frameHeight()))};
}

// The Qt window holds the menu bar and the client area; the window manager adds its own frame.
inline QSize windowSize(const Form& form) {
  const QSize client = clientSize(form);
  return {client.width(), client.height() + (form.design().menuBar ? menuBarHeight : 0)};
}

inline QColor color(Color rgb) {
  return QColor::fromRgb(rgb);
}

}  // namespace forms::qt
