/*
 * Holds a window's state and links it to the application and the view. Controls register through
 * add and remove, which keep a declaration-order list and a back-to-front stacking list. Each
 * setter stores a value and, only when it changed, notifies the observer if one is set. show, hide
 * and unload report to the Application, and unload runs Form_Unload first, which may cancel it.
 * The variable overloads bind get and set functions to fields for the script driver, beside
 * getProperty and setProperty.
 */
#include "runtime/form.h"

#include <algorithm>

#include "runtime/application.h"
#include "runtime/convert.h"
#include "runtime/error.h"

namespace forms {

// width_ and height_ are outer sizes, the client size plus the frame: a 4000 by 3000 client with a
// menu bar gives 4090 by 3660. frameHeight reads design_, which is declared, and so initialized,
// before width_ and height_.
Form::Form(Application& app, const Design& design)
    : app_(app),
      design_(design),
      name_(design.name),
      caption_(design.caption),
      icon_(design.icon.empty() ? Picture() : Picture(design.icon)),
      picture_(design.picture.empty() ? Picture() : Picture(design.picture)),
      width_(design.clientWidth + frameWidth()),
      height_(design.clientHeight + frameHeight()) {}

Form::~Form() = default;

void Form::add(Control* control) {
  controls_.push_back(control);
  // Controls declared later lie in front of earlier ones, as in the design.
  zorder_.push_back(control);
}

void Form::remove(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), control), zorder_.end());
}

void Form::controlChanged(Control& control, Prop what) {
  if (observer_) observer_->controlChanged(control, what);
}

void Form::formChanged(Prop what) {
  if (observer_) observer_->formChanged(*this, what);
}

void Form::moveInZOrder(Control& control, int position) {
  auto it = std::find(zorder_.begin(), zorder_.end(), &control);
  // A control that is not on this window is ignored, and no notice is sent.
  if (it == zorder_.end()) return;
  zorder_.erase(it);
  // zorder_ runs back to front, so position 0 moves the control to the end, in front of all
  // others. Any other position moves it to the very back.
  if (position == 0) {
    zorder_.push_back(&control);
  } else {
    zorder_.insert(zorder_.begin(), &control);
  }
  controlChanged(control, Prop::zorder);
}

// Returns the first control in declaration order whose name and index both match. The default
// index -1 matches only a control whose index is -1.
Control* Form::control(std::string_view name, int index) const {
  for (Control* control : controls_) {
    if (control->name() == name && control->index() == index) return control;
  }
  return nullptr;
}

CommandButton* Form::defaultButton() const {
  for (Control* control : controls_) {
    if (auto* button = dynamic_cast<CommandButton*>(control); button && button->isDefault()) {
      return button;
    }
  }
  return nullptr;
}

void Form::show() {
  visible_ = true;
  // The application is told even when the window is already visible.
  app_.shown(*this);
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  app_.hidden(*this);
}

void Form::unload() {
  // Cleared before the handler runs, so a cancel from an earlier unload does not carry over.
  unloadCancelled_ = false;
  Form_Unload();
  if (app_.ended() || unloadCancelled_) return;  // the main window's unload ends the program
  // From here the unload goes ahead: every Timer control is disabled and the window is marked
  // hidden. The instance is then handed to the application, taken from release when a slot set it,
  // else nullptr.
  for (Control* control : controls_) {
    if (auto* timer = dynamic_cast<Timer*>(control)) timer->setEnabled(false);
  }
  visible_ = false;
  app_.unloaded(*this, release ? release() : nullptr);
}

void Form::setCaption(std::string caption) {
  // Every setter returns early on an equal value, so the observer hears only of real changes.
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  formChanged(Prop::caption);
}

void Form::setIcon(const Picture& icon) {
  if (icon_ == icon) return;
  icon_ = icon;
  formChanged(Prop::picture);
}

void Form::setLeft(float left) {
  if (left_ == left) return;
  left_ = left;
  formChanged(Prop::geometry);
}

void Form::setTop(float top) {
  if (top_ == top) return;
  top_ = top;
  formChanged(Prop::geometry);
}

void Form::setWidth(float width) {
  // The negated test also rejects NaN, so a negative or NaN width throws and leaves width_
  // unchanged.
  if (!(width >= 0)) throw RuntimeError("Invalid property value", "Nedozvoljena vrednost svojstva");
  if (width_ == width) return;
  width_ = width;
  formChanged(Prop::geometry);
}

void Form::setHeight(float height) {
  if (!(height >= 0))
    throw RuntimeError("Invalid property value", "Nedozvoljena vrednost svojstva");
  if (height_ == height) return;
  height_ = height;
  formChanged(Prop::geometry);
}

// A linear search by name; when two variables share a name, the first registered one wins.
const Form::Variable* Form::variable(std::string_view name) const {
  for (const Variable& v : variables_) {
    if (v.name == name) return &v;
  }
  return nullptr;
}

// Geometry is written with a point whatever the locale. For a property this window does not
// handle, the method returns false and leaves value untouched.
bool Form::getProperty(std::string_view property, std::string& value) const {
  if (property == "Caption") {
    value = caption_;
  } else if (property == "Icon") {
    value = icon_.name();
  } else if (property == "Left") {
    value = singleText(left_, ".");
  } else if (property == "Top") {
    value = singleText(top_, ".");
  } else if (property == "Width") {
    value = singleText(width_, ".");
  } else if (property == "Height") {
    value = singleText(height_, ".");
  } else if (property == "Visible") {
    value = boolText(visible_);
  } else {
    return false;
  }
  return true;
}

bool Form::setProperty(std::string_view property, std::string_view value) {
  if (property == "Caption") {
    setCaption(std::string(value));
    return true;
  }
  if (property == "Icon") {
    // Empty text clears the icon instead of making a picture with an empty name.
    setIcon(value.empty() ? Picture() : Picture(std::string(value)));
    return true;
  }
  float number = 0;
  // The value is parsed before the property is known. A failed parse matters only for the four
  // geometry properties, which then throw; any other property returns false.
  bool isNumber = parseFloat(value, number);
  if (property == "Left" || property == "Top" || property == "Width" || property == "Height") {
    if (!isNumber) throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
    if (property == "Left") setLeft(number);
    if (property == "Top") setTop(number);
    if (property == "Width") setWidth(number);
    if (property == "Height") setHeight(number);
    return true;
  }
  return false;
}

void Form::variable(std::string name, std::int16_t& value) {
  // Each registration captures the variable by reference, so the variable must outlive this Form.
  // Each setter throws Type mismatch on bad text instead of returning false. This one reads a
  // double, so a comma or surrounding blanks are accepted, and then rounds half to even: "2,5"
  // gives 2, and "40000" throws Overflow.
  variables_.push_back({std::move(name), [&value] { return std::to_string(value); },
                        [&value](std::string_view text) {
                          double number = 0;
                          if (!tryTextNumber(text, number))
                            throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
                          value = toInt16(number);
                          return true;
                        }});
}

void Form::variable(std::string name, bool& value) {
  variables_.push_back({std::move(name), [&value] { return boolText(value); },
                        [&value](std::string_view text) {
                          if (!parseBool(text, value))
                            throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
                          return true;
                        }});
}

void Form::booleanVariable(std::string name, std::int16_t& value) {
  variables_.push_back({std::move(name), [&value] { return boolText(value != 0); },
                        [&value](std::string_view text) {
                          bool truth = false;
                          if (!parseBool(text, truth))
                            throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
                          // True is stored as -1, and reading treats any nonzero value as true.
                          value = truth ? -1 : 0;
                          return true;
                        }});
}
void Form::variable(std::string name, std::string& value) {
  variables_.push_back({std::move(name), [&value] { return value; },
                        [&value](std::string_view text) {
                          value = std::string(text);
                          return true;
                        }});
}

void Form::variable(std::string name, float& value) {
  variables_.push_back({std::move(name), [&value] { return singleText(value, "."); },
                        [&value](std::string_view text) {
                          if (!parseFloat(text, value))
                            throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
                          return true;
                        }});
}

void Form::variable(std::string name, std::optional<double>& value) {
  variables_.push_back({std::move(name),
                        [&value] { return value ? numberText(*value, ".") : std::string(); },
                        [&value](std::string_view text) {
                          // Empty text empties the variant, and an empty variant reads back as
                          // empty text, so the two round-trip.
                          if (text.empty()) {
                            value.reset();
                            return true;
                          }
                          double number = 0;
                          if (!tryTextNumber(text, number))
                            throw RuntimeError("Type mismatch", "Neodgovarajuci tip podatka");
                          value = number;
                          return true;
                        }});
}

}  // namespace forms
