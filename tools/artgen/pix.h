// Small pixel-art toolkit: crisp shapes, text pixel maps, outlines and dithered fills.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRgb>
#include <functional>
#include <initializer_list>
#include <map>

#include "palette.h"

using Legend = std::map<char, QRgb>;
using Rows = std::initializer_list<const char*>;

// A transparent canvas.
QImage blank(int w, int h);
// An opaque canvas filled with one colour.
QImage filled(int w, int h, QRgb c);

// Draws onto an image with hard pixel edges: no antialiasing, colours replace what is there.
class Pen {
 public:
  explicit Pen(QImage* img) : img_(img) {}
  void dot(int x, int y, QRgb c);
  void rect(int x, int y, int w, int h, QRgb c);
  void ellipse(int x, int y, int w, int h, QRgb c);
  void ellipse(const QRect& r, QRgb c) { ellipse(r.x(), r.y(), r.width(), r.height(), c); }
  void poly(const QPolygon& p, QRgb c);
  void line(int x1, int y1, int x2, int y2, QRgb c);

 private:
  void paint(QRgb c, const std::function<void(QPainter&)>& draw);
  QImage* img_;
};

// A shape mask (any opaque pixel counts) drawn by `draw` on a w x h canvas.
QImage mask(int w, int h, const std::function<void(Pen&)>& draw);

// Colours a mask lit from above: a light rim on top, a dark band along the bottom.
QImage shade(const QImage& m, QRgb base, QRgb light, QRgb dark, int darkDepth = 2);

// Adds a one-pixel outline around the opaque area (inside the same canvas).
QImage outline(const QImage& src, QRgb ink = pal::kInk);

// Shade + outline: the usual way a body part is made.
QImage part(const QImage& m, QRgb base, QRgb light, QRgb dark, int darkDepth = 2);

// Draws src's opaque pixels onto dst at (x, y).
void put(QImage& dst, const QImage& src, int x = 0, int y = 0);
// Like put, but only where dst is already opaque (clips to an existing shape).
void putInside(QImage& dst, const QImage& src, int x = 0, int y = 0);

// A sprite from rows of characters; '.' and ' ' are transparent.
QImage fromMap(Rows rows, const Legend& legend);
// Puts a pixel map straight onto dst.
void stamp(QImage& dst, int x, int y, Rows rows, const Legend& legend);

// Horizontal mirror image.
QImage mirrored(const QImage& img);

// Vertical blend from colour to colour over [y0, y1) with 4x4 ordered dithering.
void ditherBands(QImage& img, int y0, int y1, std::initializer_list<QRgb> colours);
// True where a 4x4 ordered-dither pattern of the given level (0..16) is on.
bool bayer(int x, int y, int level);

// Deterministic pseudo-random numbers, so every run draws the same picture.
struct Rng {
  quint32 s;
  explicit Rng(quint32 seed) : s(seed) {}
  int next(int n);  // 0..n-1
};
