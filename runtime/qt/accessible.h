#pragma once

#include "runtime/controls.h"
#include "runtime/form.h"

class QWidget;

// What a screen reader is told about controls that Qt cannot describe by itself. The windows
// carry no words for their pictures and shapes, so the view reads them off the layout, as a
// sighted player does: a text box or a stat bar is named by the label beside or above it, a
// filled shape lying on a wider grey track is a stat bar, a picture that takes clicks is a button.
namespace forms::qt {

// Installs the interfaces below into Qt's accessibility (once per process).
void installAccessibility();

// The label that names a control: the nearest one to its left in the same row, or else the
// nearest one above it over the same columns. Null when there is none.
const Label* labelOf(const Control& control);

// The track a stat bar lies on: a filled shape behind it, starting where it starts, as tall. Null
// for a shape that is no stat bar.
const Shape* trackOf(const Shape& bar);

// Tells the screen reader that a stat bar's value has changed.
void meterChanged(QWidget* bar);

}  // namespace forms::qt
