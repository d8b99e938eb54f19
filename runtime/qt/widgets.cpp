#include "runtime/qt/widgets.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cmath>
#include <utility>

#include "runtime/qt/metrics.h"
#include "runtime/qt/pictures.h"

namespace forms::qt {

namespace {

// A pen one logical pixel wide, drawn through pixel centres: at any device pixel ratio a line
// covers whole blocks of device pixels, as the art does, instead of a hair-thin device line.
QPen pixelPen(const QColor& color) {
  return {color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

constexpr QPointF centre(0.5, 0.5);

// A one-pixel frame just inside the rectangle, as four one-pixel strips: the very pixels that the
// pixel pen strokes at any scale, filled without building a path (the scene's frame is redrawn
// wherever the pet crosses it).
void drawFrame(QPainter& painter, const QRect& rect, const QColor& color) {
  const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  painter.fillRect(QRectF(x, y, w, 1), color);
  painter.fillRect(QRectF(x, y + h - 1, w, 1), color);
  painter.fillRect(QRectF(x, y + 1, 1, h - 2), color);
  painter.fillRect(QRectF(x + w - 1, y + 1, 1, h - 2), color);
}

}  // namespace

// Qt repaints the whole rectangle of a widget that moves, and everything beneath it, though a
// walking sprite's art leaves most of its rectangle transparent (the pet's reaches past the scene,
// over the window's background and the scene's frame). A widget "not shown on screen" is still
// painted with its window, but Qt leaves the repainting of its moves to the widget itself: a
// picture has only the pixels its art covers repainted.
ImageWidget::ImageWidget(Image& image, QWidget* parent) : QWidget(parent), image_(image) {
  setAttribute(Qt::WA_DontShowOnScreen);
}

void ImageWidget::pictureChanged() {
  stale_ = true;
  redraw();
}

void ImageWidget::styleChanged() {
  redraw();
}

QRect ImageWidget::inkedPlace() const {
  QRect inked = rect();
  // A picture never painted keeps its whole rectangle rather than be decoded to be measured.
  if (!stale_ && !image_.stretch() && !image_.border() && !(showFocus_ && hasFocus())) {
    inked &= Pictures::shared().inkedRect(image_.picture());
    // At a fractional scale the art's edge falls inside a screen pixel, which may be painted.
    const qreal scale = devicePixelRatioF();
    if (!inked.isEmpty() && scale != std::round(scale))
      inked = inked.adjusted(-1, -1, 1, 1) & rect();
  }
  return inked.translated(pos());
}

void ImageWidget::redraw() {
  if (!isVisible()) return;
  // A new picture within the window is decoded now, to be measured; it is painted next anyway.
  if (geometry().intersects(parentWidget()->rect())) pixmap();
  const QRect now = inkedPlace();
  QRegion dirty(inked_);
  dirty += now;
  inked_ = now;
  if (dirty.isEmpty()) return;
  if (auto* client = dynamic_cast<ClientArea*>(parentWidget())) {
    client->repaintWithControls(dirty);
  } else {
    parentWidget()->update(dirty);
  }
}

void ImageWidget::moveEvent(QMoveEvent*) {
  redraw();
}

void ImageWidget::resizeEvent(QResizeEvent*) {
  redraw();
}

// Qt repaints the whole of a widget that is shown (and of one hidden).
void ImageWidget::showEvent(QShowEvent*) {
  inked_ = inkedPlace();
}

const QPixmap& ImageWidget::pixmap() const {
  if (stale_) {
    pixmap_ = Pictures::shared().pixmap(image_.picture());
    stale_ = false;
  }
  return pixmap_;
}

bool ImageWidget::coversItself() const {
  const QPixmap& art = pixmap();
  if (art.isNull() || art.hasAlphaChannel()) return false;
  // At a fractional scale the art's edge falls inside a screen pixel, shared with what lies
  // beneath.
  const qreal scale = devicePixelRatioF();
  if (scale != std::round(scale)) return false;
  return image_.stretch() || (art.width() >= width() && art.height() >= height());
}

void ImageWidget::paintEvent(QPaintEvent*) {
  // A picture without transparency that fills the control hides whatever lies beneath it, which
  // then need not be painted (the window's background under the scene, at every step of the pet).
  if (const bool opaque = coversItself(); opaque != testAttribute(Qt::WA_OpaquePaintEvent)) {
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
  }
  QPainter painter(this);
  // Art is enlarged without smoothing (nearest neighbour), by any factor: each pixel of the art
  // is a block of whole screen pixels in its own colours. By a fractional factor the blocks differ
  // by a screen pixel (at 1.5, one and two screen pixels in turn), which looks sharper than
  // blocks of even size with blended, soft edges (see the README). A picture shrunk into a smaller
  // frame (the habitat thumbnails) is smoothed instead, since dropping whole rows and columns
  // would stripe it.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QPixmap& art = pixmap();
  if (!art.isNull()) {
    if (image_.stretch()) {
      const qreal scale = devicePixelRatioF();
      const bool shrunk = width() * scale < art.width() || height() * scale < art.height();
      painter.setRenderHint(QPainter::SmoothPixmapTransform, shrunk);
      painter.drawPixmap(rect(), art);
    } else {
      painter.drawPixmap(0, 0, art);
    }
  }
  if (image_.border()) {
    drawFrame(painter, rect(), Qt::black);
  }
  if (showFocus_ && hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void ImageWidget::setActivation(std::function<void()> activate) {
  activate_ = std::move(activate);
  setFocusPolicy(activate_ ? Qt::StrongFocus : Qt::NoFocus);
}

void ImageWidget::activate() const {
  if (activate_) activate_();
}

void ImageWidget::keyPressEvent(QKeyEvent* event) {
  if (activate_ && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    activate();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The focus frame shows only when the keyboard brought the focus, so that it does not sit on the
// art of a window whose only control this is.
void ImageWidget::focusInEvent(QFocusEvent* event) {
  showFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  redraw();  // the frame is ink too, wiped from where it was when the picture moves
  QWidget::focusInEvent(event);
}

void ImageWidget::focusOutEvent(QFocusEvent* event) {
  showFocus_ = false;
  update();
  QWidget::focusOutEvent(event);
}

// Shapes and lines are only drawn: a click goes through them to whatever lies beneath, such as
// the pet inside the scene's frame.
ShapeWidget::ShapeWidget(Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

double ShapeWidget::percent() const {
  if (!track_ || track_->width() <= 0) return 0;
  return shape_.width() * 100.0 / track_->width();
}

void ShapeWidget::paintEvent(QPaintEvent* event) {
  // An outline is all an unfilled shape draws: a repaint of what lies inside it (the pet walking
  // in the scene's frame) leaves the outline as it is. Two pixels of margin keep the outline's
  // blocks whole at fractional scales.
  if (!shape_.filled() && rect().adjusted(2, 2, -2, -2).contains(event->region().boundingRect())) {
    return;
  }
  QPainter painter(this);
  if (shape_.filled()) painter.fillRect(rect(), color(shape_.fillColor()));
  drawFrame(painter, rect(), color(shape_.borderColor()));
}

LineWidget::LineWidget(Line& line, QWidget* parent) : QWidget(parent), line_(line) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect LineWidget::bounds(const Line& line) {
  const QPoint a(pixels(line.x1()), pixels(line.y1()));
  const QPoint b(pixels(line.x2()), pixels(line.y2()));
  return QRect(a, b).normalized();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(pixelPen(color(line_.color())));
  const QRect box = bounds(line_);
  painter.drawLine(
      QPointF(QPoint(pixels(line_.x1()), pixels(line_.y1())) - box.topLeft()) + centre,
      QPointF(QPoint(pixels(line_.x2()), pixels(line_.y2())) - box.topLeft()) + centre);
}

// Raising or showing the pane has its whole rectangle repainted; a pane "not shown on screen" has
// it repainted with the window's first paint instead of just after.
ClientArea::ClientArea(QWidget* parent) : QWidget(parent), pane_(new QWidget(this)) {
  pane_->setAttribute(Qt::WA_TransparentForMouseEvents);
  pane_->setAttribute(Qt::WA_DontShowOnScreen);
  // Pictures' changes are painted as the event loop ends a pass, and at once. An update left to Qt
  // would be posted as an event of its own, and wake the process once more for it: at every step
  // of a walking pet, three more calls to the kernel and another pass of the loop. The loop says
  // "awake" when it has handled what it woke for (or, in a pass that may not wait, as it begins),
  // and "about to block" before it waits.
  if (auto* loop = QAbstractEventDispatcher::instance()) {
    connect(loop, &QAbstractEventDispatcher::awake, this, &ClientArea::paintChanges);
    connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, &ClientArea::paintChanges);
  }
}

void ClientArea::controlsStacked() {
  pane_->raise();
}

void ClientArea::repaintWithControls(const QRegion& region) {
  if (children().last() != pane_) controlsStacked();
  changes_ += region;
}

void ClientArea::paintChanges() {
  if (changes_.isEmpty()) return;
  pane_->repaint(std::exchange(changes_, {}));
}

void ClientArea::resizeEvent(QResizeEvent*) {
  pane_->setGeometry(rect());
}

void ClientArea::setBackground(const QColor& color, const QPixmap& picture) {
  color_ = color;
  picture_ = picture;
  update();
}

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.fillRect(rect(), color_);
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
}

}  // namespace forms::qt
