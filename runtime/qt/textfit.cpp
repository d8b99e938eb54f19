#include "runtime/qt/textfit.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace forms::qt {

namespace {

// How far the last glyph of a line reaches past the line's advance.
qreal overhang(const QFontMetricsF& metrics, const QString& line) {
  return -std::min<qreal>(0, metrics.rightBearing(line.back()));
}

// How far a line's ink reaches right of its start.
qreal inkWidth(const QFontMetricsF& metrics, const QString& line) {
  if (line.isEmpty()) return 0;
  return metrics.horizontalAdvance(line) + overhang(metrics, line);
}

// Whether a line of text whose advance is ADVANCE, placed as FLAGS align it, keeps its ink within
// WIDTH: a glyph may reach past the advances that the layout measures, such as the hook of a "j"
// that starts a line.
bool inkInside(const QFontMetricsF& metrics, const QString& line, qreal advance, qreal width,
               int flags) {
  qreal start = 0;
  if (flags & Qt::AlignHCenter) start = (width - advance) / 2;
  if (flags & Qt::AlignRight) start = width - advance;
  const qreal left = start + std::min<qreal>(0, metrics.leftBearing(line.front()));
  const qreal right = start + advance + overhang(metrics, line);
  return left >= 0 && right <= width;
}

// Whether every line of TEXT, broken as FLAGS say, keeps its ink within WIDTH.
bool linesInside(const QFontMetricsF& metrics, const QFont& font, const QString& text, qreal width,
                 int flags) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  bool inside = true;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
    if (shown.isEmpty()) continue;
    inside = inside && inkInside(metrics, shown, metrics.horizontalAdvance(shown), width, flags);
  }
  layout.endLayout();
  return inside;
}

// Most captions are one short line that fits as it stands, which one measure of the line shows:
// far cheaper than laying it out twice. A line with breaks, an access-key mark or spaces at
// its ends (which the layout leaves out) is left to the layout.
bool fitsAsOneLine(const QFontMetricsF& metrics, const QString& text, const QSize& room,
                   int flags) {
  if (text.isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('&')) ||
      text.front().isSpace() || text.back().isSpace()) {
    return false;
  }
  if (metrics.height() > room.height()) return false;
  const qreal advance = metrics.horizontalAdvance(text);
  return advance <= room.width() && inkInside(metrics, text, advance, room.width(), flags);
}

}  // namespace

bool fitsWhole(const QFont& font, const QString& text, const QSize& room, int flags) {
  const QFontMetricsF metrics(font);
  if (fitsAsOneLine(metrics, text, room, flags)) return true;
  const QRectF laid = metrics.boundingRect(QRectF(0, 0, room.width(), room.height()), flags, text);
  if (laid.width() > room.width() || laid.height() > room.height()) return false;
  return linesInside(metrics, font, text, room.width(), flags);
}

QFont fittedFont(const QFont& designed, const QString& text, const QSize& room, int flags) {
  QFont font = designed;
  const int size = designed.pixelSize();
  for (int smaller = 0; smaller <= 3 && size - smaller > 0; ++smaller) {
    font.setPixelSize(size - smaller);
    for (int stretch : {100, 95, 90}) {
      font.setStretch(stretch);
      if (fitsWhole(font, text, room, flags)) return font;
    }
  }
  return font;
}

QString wholeCharacters(const QFont& font, const QString& text, int width) {
  const QFontMetricsF metrics(font);
  qsizetype length = text.size();
  while (length > 0 && inkWidth(metrics, text.left(length)) > width) --length;
  return text.left(length);
}

}  // namespace forms::qt
