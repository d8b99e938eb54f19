#pragma once

#include <QProxyStyle>

namespace forms::qt {

// The classic look on top of Fusion: tight button padding, a text box's own mask character, and
// the menu bar's entry marked while the keyboard is in the bar.
class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

// Loads the shipped font and makes it, at 8.25 pt (11 px), the application's font, and installs
// the classic style, once the QApplication exists. Returns false when the font could not be
// loaded.
bool installLook();

}  // namespace forms::qt
