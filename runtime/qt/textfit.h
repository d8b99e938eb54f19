#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// Texts shown whole in the rectangles the layout gives them. The layout was drawn for a narrower
// font than the one shipped, and the width of a text changes a little with the screen's scale, so
// a text that would not fit is shown slightly condensed or smaller instead of cut.
namespace forms::qt {

// Whether TEXT, laid out with FLAGS (alignment, Qt::TextWordWrap), lies whole within ROOM.
bool fitsWhole(const QFont& font, const QString& text, const QSize& room, int flags);

// DESIGNED itself when TEXT fits in it, or else the closest variant that does: condensed a little,
// then a pixel smaller, and so on; the last variant tried when none does.
QFont fittedFont(const QFont& designed, const QString& text, const QSize& room, int flags);

// The longest beginning of TEXT that lies whole within WIDTH on one line, so that a number too
// long for its label ends after its last whole character instead of in a sliver of a digit.
QString wholeCharacters(const QFont& font, const QString& text, int width);

}  // namespace forms::qt
