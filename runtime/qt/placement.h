#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// Keeping windows on the screen. A window opens where the game puts it (centred, or beside the
// pet) and grows where the game grows it; where that would leave part of it off the screen, it is
// moved in, never resized.
namespace forms::qt {

// Where a window whose frame (title bar and borders included) is FRAME stands wholly inside
// AREA, moved as little as possible. A window larger than the area keeps its top-left corner,
// and so its title bar, on it.
QPoint keptInside(const QRect& frame, const QRect& area);

// The window manager's frame around a window: as measured on REFERENCE once that is shown, else
// the classic frame the layout assumes (a 19-pixel title bar and 3-pixel borders).
QMargins frameMargins(const QWidget* reference);

// Where a window asked for at POSITION opens beside another window: the game reckons that
// window's outer edges with the classic frame (NOMINAL), the window manager draws its own frame
// (REAL). A position on the nominal right or bottom edge moves onto the real one, so that the two
// frames meet, neither leaving a gap nor overlapping; any other position stays as it is.
QPoint besideRealFrame(QPoint position, const QRect& nominal, const QRect& real);

// The screen a window whose frame is FRAME opens on: the one holding the frame's centre, else
// the one holding its top-left corner, else FALLBACK's, else the primary screen.
QScreen* screenFor(const QRect& frame, const QWidget* fallback);

}  // namespace forms::qt
