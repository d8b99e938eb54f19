#pragma once

#include <QPixmap>
#include <QSize>

// Pixel art on a screen whose scale is not a whole number. Enlarged by 1.25, nearest-neighbour
// scaling makes every fourth pixel of the art two screen pixels wide and the others one; the art
// is instead enlarged to the next whole multiple, every pixel a square of whole screen pixels,
// and then smoothed down to its size, so that all its pixels come out the same size, with soft
// edges one screen pixel wide.
namespace forms::qt {

// ART enlarged to TARGET screen pixels, for drawing one to one at a device pixel ratio of SCALE;
// a null pixmap where plain nearest-neighbour scaling keeps every pixel the same size already (a
// whole factor) or where the art is not enlarged at all.
QPixmap evenlyEnlarged(const QPixmap& art, const QSize& target, qreal scale);

}  // namespace forms::qt
