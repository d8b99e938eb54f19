#pragma once

#include "runtime/controls.h"
#include "runtime/form.h"

class QWidget;

// What a screen reader is told about the windows, beyond what Qt describes by itself. The layout
// names most things, as it does for a sighted player: a text box or a stat bar is named by the
// label beside or above it, a filled shape lying on a wider grey track is a stat bar, a picture
// that takes clicks is a button. The windows' speech (runtime/speech.h) adds names for what has
// no caption and what each window is; speech.h here has what a window tells without being asked.
namespace forms::qt {

// Installs the interfaces below into Qt's accessibility (once per process).
void installAccessibility();

// The label that names a control: the nearest one to its left in the same row, or else the
// nearest one above it over the same columns. Null when there is none.
const Label* labelOf(const Control& control);

// The track a stat bar lies on: a filled shape behind it, starting where it starts, as tall. Null
// for a shape that is no stat bar.
const Shape* trackOf(const Shape& bar);

}  // namespace forms::qt
