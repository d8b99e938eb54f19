#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "runtime/controls.h"

// The painted controls. They only draw what the model holds; input goes through the window.
namespace forms::qt {

// A picture at its natural size from the top-left corner, or stretched to the control, always
// scaled nearest-neighbour so that pixel art stays crisp; transparent around it.
class ImageWidget : public QWidget {
 public:
  ImageWidget(Image& image, QWidget* parent);
  // The picture is decoded when the widget is first painted or, within the window, changed, so the
  // pictures of the store, which lie outside the window, cost neither time at start nor memory.
  void pictureChanged();
  // Its border or its stretching changed.
  void styleChanged();
  const QPixmap& pixmap() const;
  // The picture paints every pixel of the control: it has no transparency and fills it.
  bool coversItself() const;

  // A picture that takes clicks also takes the keyboard focus, and Space clicks it.
  void setActivation(std::function<void()> activate);
  bool clickable() const { return bool(activate_); }
  void activate() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What a paint of the widget covers, in its parent's coordinates.
  QRect inkedPlace() const;
  // Has the window repaint where the widget's ink was and where it is now.
  void redraw();

  Image& image_;
  QRect inked_;  // where the ink was last asked to be drawn
  mutable QPixmap pixmap_;
  mutable bool stale_ = true;
  std::function<void()> activate_;
  bool showFocus_ = false;
};

// A filled or outlined rectangle with a one-pixel border inside its bounds.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(Shape& shape, QWidget* parent);

  // A stat bar lies on a track, which is the full need.
  const Shape* track() const { return track_; }
  void setTrack(const Shape* track) { track_ = track; }
  double percent() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape& shape_;
  const Shape* track_ = nullptr;
};

// A one-pixel line; the widget spans the line's bounding box.
class LineWidget : public QWidget {
 public:
  LineWidget(Line& line, QWidget* parent);
  static QRect bounds(const Line& line);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Line& line_;
};

// The window's client area: its background colour and its background picture, unscaled from the
// top-left corner.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent);
  void setBackground(const QColor& color, const QPixmap& picture);
  // Has the region repainted with every control in it, above and beneath: where a picture was and
  // is. (An update of the area itself would leave out what opaque controls cover.) It is painted
  // when the event loop has handled the events at hand, all such regions of a wake-up at once.
  void repaintWithControls(const QRegion& region);
  // The controls were made or restacked: the pane goes back above them.
  void controlsStacked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void paintChanges();

  QColor color_;
  QPixmap picture_;
  // A pane above every control that draws nothing and takes no clicks: a region updated on it is
  // repainted with all that lies beneath.
  QWidget* pane_;
  QRegion changes_;  // asked to be repainted, not yet painted
};

}  // namespace forms::qt
