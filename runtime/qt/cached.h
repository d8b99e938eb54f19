#pragma once

#include <QChildEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <type_traits>

namespace forms::qt {

// A control whose look the view changes from outside (a new text, a new caption).
class LookCache {
 public:
  virtual ~LookCache() = default;
  virtual void lookChanged() = 0;
};

// A styled control (a text box, a button) that keeps a picture of its own look. Repainted only
// because something beneath it changed (the walking pet passes under the naming entry), it copies
// the picture back instead of drawing its frame and laying out its text again. Anything that may
// change its look draws it afresh: every event it gets (input, focus, hover, style, size), every
// timer of its parts (the caret's blink) and every change the view makes. The picture is taken,
// once the event loop is free, after the control has been painted twice with no change between.
template <class Base>
class Cached : public Base, public LookCache {
 public:
  explicit Cached(QWidget* parent) : Base(parent) {
    for (QObject* part : this->children()) part->installEventFilter(this);
    if constexpr (std::is_base_of_v<QLineEdit, Base>) {
      QObject::connect(this, &QLineEdit::textChanged, this, [this] { lookChanged(); });
      QObject::connect(this, &QLineEdit::cursorPositionChanged, this, [this] { lookChanged(); });
      QObject::connect(this, &QLineEdit::selectionChanged, this, [this] { lookChanged(); });
    }
  }

  void lookChanged() override { state_ = State::changed; }
  bool pictured() const { return state_ == State::pictured; }

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::Paint:
      case QEvent::Move:
      case QEvent::MetaCall:  // the deferred taking of the picture
        break;
      case QEvent::Hide:
        picture_ = QPixmap();
        lookChanged();
        break;
      case QEvent::ChildAdded:
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        lookChanged();
        break;
      default:
        lookChanged();
    }
    return Base::event(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != this && event->type() == QEvent::Timer) lookChanged();
    return Base::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent* event) override {
    // At a fractional scale a control lies across device pixels, where a copied picture would
    // not fall on the same ones: it is always drawn there.
    if (this->devicePixelRatioF() != std::round(this->devicePixelRatioF())) {
      Base::paintEvent(event);
      return;
    }
    if (state_ == State::pictured && !taking_) {
      QPainter(this).drawPixmap(0, 0, picture_);
      return;
    }
    Base::paintEvent(event);
    if (taking_) return;
    if (state_ == State::changed) {
      state_ = State::drawn;
    } else if (!queued_) {
      queued_ = true;
      QMetaObject::invokeMethod(
          this, [this] { takePicture(); }, Qt::QueuedConnection);
    }
  }

 private:
  enum class State { changed, drawn, pictured };

  void takePicture() {
    queued_ = false;
    if (state_ != State::drawn || !this->isVisible()) return;
    const qreal ratio = this->devicePixelRatioF();
    QPixmap picture(this->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    taking_ = true;
    this->render(&picture, QPoint(), QRegion(), {});
    taking_ = false;
    picture_ = picture;
    state_ = State::pictured;
  }

  State state_ = State::changed;
  QPixmap picture_;
  bool taking_ = false;
  bool queued_ = false;
};

}  // namespace forms::qt
