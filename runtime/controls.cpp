/*
 * Implements the window controls as plain holders of state: each setter stores a value and, on a
 * real change, reports it to the owning form through changed. Text reflection (get/set by property
 * name) serves the script driver: an unknown name returns false, while a malformed value throws a
 * RuntimeError. Timers tie their Enabled and Interval to the application's scheduler.
 * TextBox::type filters what a player enters. A control adds itself to its form when constructed
 * and removes itself when destroyed.
 */
#include "runtime/controls.h"

#include "runtime/application.h"
#include "runtime/convert.h"
#include "runtime/error.h"
#include "runtime/form.h"

namespace forms {

std::string boolText(bool value) {
  return value ? "True" : "False";
}

// Only the exact words True and False parse, case included; any other text leaves value untouched
// and returns false.
bool parseBool(std::string_view text, bool& value) {
  if (text == "True") {
    value = true;
  } else if (text == "False") {
    value = false;
  } else {
    return false;
  }
  return true;
}

// The text is read as a double and narrowed to float, so a value such as 0.1 is held as the
// nearest float.
bool parseFloat(std::string_view text, float& value) {
  double number = 0;
  if (!tryTextNumber(text, number)) return false;
  value = static_cast<float>(number);
  return true;
}

namespace {

std::string floatText(float value) {
  return singleText(value, ".");
}

// Runs a setter for a property read from text; a text of the wrong form is the runtime's error.
template <class Setter>
bool setFloat(std::string_view text, Setter setter) {
  float value = 0;
  // The parse fails before the setter runs, so the property keeps its old value when the error is
  // thrown.
  if (!parseFloat(text, value)) throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
  setter(value);
  return true;
}

template <class Setter>
bool setBool(std::string_view text, Setter setter) {
  bool value = false;
  if (!parseBool(text, value)) throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
  setter(value);
  return true;
}

}  // namespace

// --- Control ---

Control::Control(Form* form, std::string name, int index, Kind kind)
    : form_(form), name_(std::move(name)), index_(index), kind_(kind) {
  // Registration here and removal in the destructor keep the control in its form's list for as
  // long as it exists.
  form_->add(this);
}

Control::~Control() {
  form_->remove(this);
}

std::string Control::path() const {
  // A negative index gives the bare name; an index of 3 gives the name followed by (3).
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(Prop what) {
  form_->controlChanged(*this, what);
}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  changed(Prop::visible);
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // enabledChanged runs before the form is told, so a Timer has already started or stopped its
  // count by the time the view hears of the change.
  enabledChanged();
  changed(Prop::enabled);
}

void Control::setLeft(float left) {
  if (rect_.left == left) return;
  rect_.left = left;
  changed(Prop::geometry);
}

void Control::setTop(float top) {
  if (rect_.top == top) return;
  rect_.top = top;
  changed(Prop::geometry);
}

void Control::setWidth(float width) {
  // The negated test refuses NaN as well as negatives: -1 or NaN throws, and the old width stays.
  if (!(width >= 0)) throw RuntimeError("Invalid property value", "Nedozvoljena vrednost svojstva");
  if (rect_.width == width) return;
  rect_.width = width;
  changed(Prop::geometry);
}

void Control::setHeight(float height) {
  if (!(height >= 0))
    throw RuntimeError("Invalid property value", "Nedozvoljena vrednost svojstva");
  if (rect_.height == height) return;
  rect_.height = height;
  changed(Prop::geometry);
}

void Control::zOrder(int position) {
  form_->moveInZOrder(*this, position);
}

// A name the control lacks returns false and leaves value untouched; subclasses check their own
// names first and fall back here.
bool Control::get(std::string_view property, std::string& value) const {
  if (property == "Visible") {
    value = boolText(visible_);
  } else if (property == "Enabled") {
    value = boolText(enabled_);
  } else if (property == "Left") {
    value = floatText(rect_.left);
  } else if (property == "Top") {
    value = floatText(rect_.top);
  } else if (property == "Width") {
    value = floatText(rect_.width);
  } else if (property == "Height") {
    value = floatText(rect_.height);
  } else {
    return false;
  }
  return true;
}

// A known name either sets its value and returns true or throws on malformed text; only an unknown
// name returns false.
bool Control::set(std::string_view property, std::string_view value) {
  if (property == "Visible") return setBool(value, [&](bool v) { setVisible(v); });
  if (property == "Enabled") return setBool(value, [&](bool v) { setEnabled(v); });
  if (property == "Left") return setFloat(value, [&](float v) { setLeft(v); });
  if (property == "Top") return setFloat(value, [&](float v) { setTop(v); });
  if (property == "Width") return setFloat(value, [&](float v) { setWidth(v); });
  if (property == "Height") return setFloat(value, [&](float v) { setHeight(v); });
  return false;
}

// --- Image ---

Image::Image(Form* form, const Design& design)
    : Control(form, design.name, design.index, Kind::image),
      picture_(design.picture ? Picture(form->name() + "." + design.name) : Picture()),
      stretch_(design.stretch),
      border_(design.border) {
  // The picture was named from the form and the control, so form pet and image drvo1 give
  // pet.drvo1. The base starts visible, so only a hidden design produces a notice here.
  Control::setVisible(design.visible);
  // place writes the rectangle without calling changed, so the initial geometry raises no notice.
  place(design.rect);
}

void Image::setPicture(const Picture& picture) {
  if (picture_ == picture) return;
  picture_ = picture;
  changed(Prop::picture);
}

bool Image::get(std::string_view property, std::string& value) const {
  if (property == "Picture") {
    value = picture_.name();
    return true;
  }
  return Control::get(property, value);
}

bool Image::set(std::string_view property, std::string_view value) {
  if (property == "Picture") {
    // An empty text clears the picture to a default Picture.
    setPicture(value.empty() ? Picture() : Picture(std::string(value)));
    return true;
  }
  return Control::set(property, value);
}

// --- Label ---

Label::Label(Form* form, const Design& design)
    : Control(form, design.name, design.index, Kind::label),
      caption_(design.caption),
      foreColor_(design.foreColor),
      transparent_(design.transparent),
      backColor_(design.backColor),
      align_(design.align),
      font_(design.font),
      wordWrap_(design.wordWrap) {
  Control::setVisible(design.visible);
  place(design.rect);
  tabIndex_ = design.tabIndex;
}

void Label::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed(Prop::caption);
}

bool Label::get(std::string_view property, std::string& value) const {
  if (property == "Caption") {
    value = caption_;
    return true;
  }
  return Control::get(property, value);
}

bool Label::set(std::string_view property, std::string_view value) {
  if (property == "Caption") {
    setCaption(std::string(value));
    return true;
  }
  return Control::set(property, value);
}

// --- CommandButton ---

CommandButton::CommandButton(Form* form, const Design& design)
    : Control(form, design.name, design.index, Kind::button),
      caption_(design.caption),
      isDefault_(design.isDefault) {
  Control::setVisible(design.visible);
  // The base starts enabled, so only a disabled design changes anything; a button's enabledChanged
  // is the base's empty one.
  Control::setEnabled(design.enabled);
  place(design.rect);
  tabIndex_ = design.tabIndex;
}

void CommandButton::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed(Prop::caption);
}

bool CommandButton::get(std::string_view property, std::string& value) const {
  if (property == "Caption") {
    value = caption_;
    return true;
  }
  return Control::get(property, value);
}

bool CommandButton::set(std::string_view property, std::string_view value) {
  if (property == "Caption") {
    setCaption(std::string(value));
    return true;
  }
  return Control::set(property, value);
}

// --- TextBox ---

TextBox::TextBox(Form* form, const Design& design)
    : Control(form, design.name, design.index, Kind::textBox),
      text_(design.text),
      backColor_(design.backColor),
      passwordChar_(design.passwordChar),
      align_(design.align),
      maxLength_(design.maxLength) {
  Control::setVisible(design.visible);
  place(design.rect);
  tabIndex_ = design.tabIndex;
}

void TextBox::setText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  changed(Prop::text);
}

namespace {

// The bytes of the control character that starts at `at` in UTF-8 text, or 0: the first set
// (below 0x20) and DEL; the second set, U+0080 to U+009F (C2 80 to C2 9F); and the bidirectional
// controls U+202A to U+202E and U+2066 to U+2069 (E2 80 AA to AE, E2 81 A6 to A9), which reorder
// what is shown after them, so that a name would read otherwise than it is held.
std::size_t controlBytes(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  if (first < 0x20 || first == 0x7f) return 1;
  // The size check keeps a lone C2 at the end of the text from being read past; an incomplete
  // sequence returns 0 and its byte is kept.
  if (first == 0xc2 && at + 1 < text.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9f) {
    return 2;
  }
  // An E2 needs both following bytes present; with fewer, the bytes are treated as ordinary text.
  if (first == 0xe2 && at + 2 < text.size()) {
    const unsigned char second = byte(at + 1), third = byte(at + 2);
    if ((second == 0x80 && third >= 0xaa && third <= 0xae) ||
        (second == 0x81 && third >= 0xa6 && third <= 0xa9)) {
      return 3;
    }
  }
  return 0;
}

}  // namespace

void TextBox::type(std::string_view text) {
  // With no CR or LF, find_first_of returns npos and substr keeps the whole text.
  text = text.substr(0, text.find_first_of("\r\n"));
  std::string kept;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const std::size_t control = controlBytes(text, i)) {
      // A control sequence of n bytes is skipped whole: i moves n - 1 places and the loop's
      // increment covers the last byte.
      i += control - 1;
      continue;
    }
    // A byte of the form 10xxxxxx continues a UTF-8 character, so a multi-byte letter counts once
    // toward maxLength.
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xc0) != 0x80;
    // The limit is checked only at the next lead byte, so the last kept character keeps all its
    // continuation bytes. For example, maxLength 2 on "aéb" keeps "a" and both bytes of "é", then
    // stops at "b".
    if (startsCharacter && maxLength_ > 0 && characters == maxLength_) break;
    characters += startsCharacter;
    kept += text[i];
  }
  // The filtered text replaces the whole content, and a result equal to the current text raises no
  // notice.
  setText(std::move(kept));
}

bool TextBox::get(std::string_view property, std::string& value) const {
  if (property == "Text") {
    value = text_;
    return true;
  }
  return Control::get(property, value);
}

bool TextBox::set(std::string_view property, std::string_view value) {
  if (property == "Text") {
    setText(std::string(value));
    return true;
  }
  return Control::set(property, value);
}

// --- Shape ---

Shape::Shape(Form* form, const Design& design)
    : Control(form, design.name, design.index, Kind::shape),
      filled_(design.filled),
      fillColor_(design.fillColor),
      borderColor_(design.borderColor) {
  Control::setVisible(design.visible);
  place(design.rect);
}

bool Shape::get(std::string_view property, std::string& value) const {
  // A shape reflects only the shared properties.
  return Control::get(property, value);
}

bool Shape::set(std::string_view property, std::string_view value) {
  return Control::set(property, value);
}

// --- Line ---

Line::Line(Form* form, const Design& design)
    : Control(form, design.name, design.index, Kind::line),
      x1_(design.x1),
      y1_(design.y1),
      x2_(design.x2),
      y2_(design.y2),
      color_(design.color) {}

// --- Timer ---

Timer::Timer(Form* form, const Design& design)
    : Control(form, design.name, -1, Kind::timer), interval_(design.interval) {
  // A timer is kept hidden, and its Enabled comes from the design.
  Control::setVisible(false);
  Control::setEnabled(design.enabled);
  // A control starts enabled, so a timer enabled at design starts its count here.
  if (design.enabled) scheduler().start(*this);
}

Timer::~Timer() {
  // Stops the count before the timer is destroyed.
  scheduler().stop(*this);
}

Scheduler& Timer::scheduler() const {
  return form().app().scheduler();
}

void Timer::enabledChanged() {
  // setEnabled calls this only on a real change, so enabling a timer that is already running does
  // not restart its count.
  if (enabled()) {
    scheduler().start(*this);
  } else {
    scheduler().stop(*this);
  }
}

void Timer::setInterval(int interval) {
  // A negative interval throws before anything changes; 0 is accepted.
  if (interval < 0) throw RuntimeError("Invalid property value", "Nedozvoljena vrednost svojstva");
  interval_ = interval;
  // Unlike the other setters this one does not return early on an equal value, so setting a
  // running timer's current interval still restarts its count.
  if (enabled()) scheduler().start(*this);
}

// Only Interval and Enabled are reflected; Visible, Left and the other shared names return false
// for a timer.
bool Timer::get(std::string_view property, std::string& value) const {
  if (property == "Interval") {
    value = std::to_string(interval_);
    return true;
  }
  if (property == "Enabled") {
    value = boolText(enabled());
    return true;
  }
  return false;
}

bool Timer::set(std::string_view property, std::string_view value) {
  if (property == "Interval") {
    // The text is read as a float, rounded by roundHalfEven and cast to int; a negative result
    // then throws in setInterval.
    return setFloat(value, [&](float v) { setInterval(static_cast<int>(roundHalfEven(v))); });
  }
  if (property == "Enabled") return setBool(value, [&](bool v) { setEnabled(v); });
  return false;
}

// --- MenuItem ---

MenuItem::MenuItem(Form* form, const Design& design)
    : Control(form, design.name, -1, Kind::menu), caption_(design.caption), parent_(design.parent) {
  // A menu item takes Enabled from its design, and its visibility stays at the base's default of
  // true.
  Control::setEnabled(design.enabled);
}

void MenuItem::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  changed(Prop::caption);
}

bool MenuItem::get(std::string_view property, std::string& value) const {
  if (property == "Caption") {
    value = caption_;
    return true;
  }
  if (property == "Enabled") {
    value = boolText(enabled());
    return true;
  }
  if (property == "Visible") {
    value = boolText(visible());
    return true;
  }
  return false;
}

// Visible can be read through reflection but not written; only Caption and Enabled can be set.
bool MenuItem::set(std::string_view property, std::string_view value) {
  if (property == "Caption") {
    setCaption(std::string(value));
    return true;
  }
  if (property == "Enabled") return setBool(value, [&](bool v) { setEnabled(v); });
  return false;
}

}  // namespace forms
