#include "runtime/qt/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

// The resources are in a static library, so they are registered by hand.
static void initResources() {
  Q_INIT_RESOURCE(assets);
}

namespace forms::qt {

namespace {

// An icon read from the style only when something first draws it. Every menu bar makes a button
// for entries that do not fit, with the style's icon, and reading that icon's files costs the
// game's start-up a few milliseconds; the game's menus fit, so the button is hardly ever shown.
class DeferredIcon : public QIconEngine {
 public:
  DeferredIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  // SIZE is in device pixels, here and below.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new DeferredIcon(style_, which_); }

 private:
  const QIcon& icon() {
    if (!read_) {
      icon_ = style_->standardIcon(which_);
      read_ = true;
    }
    return icon_;
  }

  const QStyle* style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool read_ = false;
};

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  if (metric == PM_ButtonMargin) return 2;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* data) const {
  if (hint == SH_LineEdit_PasswordCharacter && widget) {
    const QChar mask = widget->property("passwordCharacter").toChar();
    if (!mask.isNull()) return mask.unicode();
  }
  if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
  // Alt alone opens the menu bar, so that the keyboard reaches every menu command.
  if (hint == SH_MenuBar_AltKeyNavigation) return 1;
  return QProxyStyle::styleHint(hint, option, widget, data);
}

// Fusion marks a bar entry only while its menu is open. With the keyboard in the bar (after Alt,
// or after Escape closed a menu) the chosen entry is marked too, so that the player sees where the
// next key goes.
void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element == CE_MenuBarItem && entry && (entry->state & State_Selected) && widget &&
      widget->hasFocus()) {
    QStyleOptionMenuItem chosen = *entry;
    chosen.state |= State_Sunken;
    QProxyStyle::drawControl(element, &chosen, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if ((icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) &&
      !option) {
    return QIcon(new DeferredIcon(baseStyle(), icon));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

bool installLook() {
  initResources();
  bool loaded = true;
  for (const char* file :
       {":/assets/fonts/LiberationSans-Regular.ttf", ":/assets/fonts/LiberationSans-Bold.ttf"}) {
    // Registered straight from the resource data, which needs no copy of the file in memory.
    QResource font(file);
    const QByteArray data =
        font.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size())
            : font.uncompressedData();
    loaded = QFontDatabase::addApplicationFontFromData(data) >= 0 && loaded;
  }
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);
  QApplication::setStyle(new ClassicStyle);
  return loaded;
}

}  // namespace forms::qt
