#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/picture.h"
#include "runtime/speech.h"

namespace forms {

class Form;
class Scheduler;

using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
  return static_cast<Color>((r << 16) | (g << 8) | b);
}
namespace colors {
constexpr Color black = rgb(0, 0, 0);
constexpr Color white = rgb(255, 255, 255);
constexpr Color lightBlue = rgb(128, 128, 255);
constexpr Color paleBlue = rgb(192, 192, 255);
constexpr Color grey = rgb(128, 128, 128);
constexpr Color lightGrey = rgb(192, 192, 192);
constexpr Color red = rgb(255, 0, 0);
constexpr Color buttonFace = rgb(212, 208, 200);
}  // namespace colors

// Positions and sizes in twips (15 to a pixel at 96 dpi).
struct Rect {
  float left = 0, top = 0, width = 0, height = 0;
};

struct Font {
  float points = 8.25f;
  bool bold = false;
};

enum class Align { left, right, center };

// What changed on a control, for the view.
enum class Prop { visible, enabled, geometry, caption, text, picture, zorder, style };

enum class Kind { image, label, button, textBox, shape, line, timer, menu };

// A control of a window: a plain object whose properties are the game's state. Setters notify the
// window (and so the view) only when a value really changes.
class Control {
 public:
  Control(Form* form, std::string name, int index, Kind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return *form_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  std::string path() const;  // "glad", "Label1(0)"
  Kind kind() const { return kind_; }

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  float left() const { return rect_.left; }
  float top() const { return rect_.top; }
  float width() const { return rect_.width; }
  float height() const { return rect_.height; }
  const Rect& rect() const { return rect_; }
  void setLeft(float left);
  void setTop(float top);
  // A negative size cannot be held: "Invalid property value".
  void setWidth(float width);
  void setHeight(float height);

  // 0 brings the control to the front of its window, 1 sends it to the back.
  void zOrder(int position = 0);

  int tabIndex() const { return tabIndex_; }

  // A player's click; bound by the window to its handler.
  std::function<void()> onClick;

  // What a screen reader gets of it beyond its caption (see speech.h).
  ControlSpeech speech;

  // Reflection for the script driver: properties by name, as text (numbers with a point).
  virtual bool get(std::string_view property, std::string& value) const;
  virtual bool set(std::string_view property, std::string_view value);

 protected:
  void changed(Prop what);
  void place(const Rect& rect) { rect_ = rect; }
  virtual void enabledChanged() {}
  int tabIndex_ = -1;

 private:
  Form* form_;
  std::string name_;
  int index_;
  Kind kind_;
  bool visible_ = true;
  bool enabled_ = true;
  Rect rect_;

  friend class Form;
};

class Image : public Control {
 public:
  struct Design {
    std::string name;
    int index = -1;
    Rect rect;
    bool picture = false;  // the design picture is "form.name"
    bool visible = true;
    bool stretch = false;
    bool border = false;
  };
  Image(Form* form, const Design& design);

  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);
  bool stretch() const { return stretch_; }
  bool border() const { return border_; }

  bool get(std::string_view property, std::string& value) const override;
  bool set(std::string_view property, std::string_view value) override;

 private:
  Picture picture_;
  bool stretch_;
  bool border_;
};

class Label : public Control {
 public:
  struct Design {
    std::string name;
    int index = -1;
    Rect rect;
    std::string caption;
    bool visible = true;
    Color foreColor = colors::black;
    bool transparent = true;
    Color backColor = colors::buttonFace;
    Align align = Align::left;
    Font font;
    bool wordWrap = true;
    int tabIndex = -1;
  };
  Label(Form* form, const Design& design);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  Color foreColor() const { return foreColor_; }
  bool transparent() const { return transparent_; }
  Color backColor() const { return backColor_; }
  Align align() const { return align_; }
  const Font& font() const { return font_; }
  bool wordWrap() const { return wordWrap_; }

  bool get(std::string_view property, std::string& value) const override;
  bool set(std::string_view property, std::string_view value) override;

 private:
  std::string caption_;
  Color foreColor_;
  bool transparent_;
  Color backColor_;
  Align align_;
  Font font_;
  bool wordWrap_;
};

class CommandButton : public Control {
 public:
  struct Design {
    std::string name;
    int index = -1;
    Rect rect;
    std::string caption;
    bool enabled = true;
    bool visible = true;
    int tabIndex = -1;
    bool isDefault = false;  // Enter in the window clicks it
  };
  CommandButton(Form* form, const Design& design);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool isDefault() const { return isDefault_; }

  bool get(std::string_view property, std::string& value) const override;
  bool set(std::string_view property, std::string_view value) override;

 private:
  std::string caption_;
  bool isDefault_;
};

class TextBox : public Control {
 public:
  struct Design {
    std::string name;
    int index = -1;
    Rect rect;
    std::string text;
    bool visible = true;
    Color backColor = colors::white;
    char passwordChar = 0;
    Align align = Align::left;
    int tabIndex = -1;
    int maxLength = 0;  // characters the player can enter; 0 for no limit
  };
  TextBox(Form* form, const Design& design);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // What the player types or pastes: a one-line box keeps a pasted text's first line, takes no
  // control characters (bidirectional ones included) and no more than maxLength characters.
  void type(std::string_view text);
  int maxLength() const { return maxLength_; }
  Color backColor() const { return backColor_; }
  char passwordChar() const { return passwordChar_; }
  Align align() const { return align_; }

  bool get(std::string_view property, std::string& value) const override;
  bool set(std::string_view property, std::string_view value) override;

 private:
  std::string text_;
  Color backColor_;
  char passwordChar_;
  Align align_;
  int maxLength_;
};

// A rectangle, filled or outlined; the stat bars are shapes whose Width is the need.
class Shape : public Control {
 public:
  struct Design {
    std::string name;
    int index = -1;
    Rect rect;
    bool filled = true;
    Color fillColor = colors::white;
    Color borderColor = colors::black;
    bool visible = true;
  };
  Shape(Form* form, const Design& design);

  bool filled() const { return filled_; }
  Color fillColor() const { return fillColor_; }
  Color borderColor() const { return borderColor_; }

  bool get(std::string_view property, std::string& value) const override;
  bool set(std::string_view property, std::string_view value) override;

 private:
  bool filled_;
  Color fillColor_;
  Color borderColor_;
};

class Line : public Control {
 public:
  struct Design {
    std::string name;
    int index = -1;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = colors::black;
  };
  Line(Form* form, const Design& design);

  float x1() const { return x1_; }
  float y1() const { return y1_; }
  float x2() const { return x2_; }
  float y2() const { return y2_; }
  Color color() const { return color_; }

 private:
  float x1_, y1_, x2_, y2_;
  Color color_;
};

// Raises its event every Interval milliseconds while enabled (see Scheduler).
class Timer : public Control {
 public:
  struct Design {
    std::string name;
    int interval = 0;
    bool enabled = false;
  };
  Timer(Form* form, const Design& design);
  ~Timer() override;

  int interval() const { return interval_; }
  // Setting the Interval restarts the count of a running timer; enabling a stopped timer starts
  // a fresh count.
  void setInterval(int interval);

  std::function<void()> onTimer;
  void tick() {
    if (onTimer) onTimer();
  }

  bool get(std::string_view property, std::string& value) const override;
  bool set(std::string_view property, std::string_view value) override;

 private:
  void enabledChanged() override;
  Scheduler& scheduler() const;
  int interval_;
  std::int64_t due_ = 0;
  std::uint64_t sequence_ = 0;
  friend class Scheduler;
};

// A menu bar entry or an item under one; an entry without items is itself a command.
class MenuItem : public Control {
 public:
  struct Design {
    std::string name;
    std::string caption;
    MenuItem* parent = nullptr;
    bool enabled = true;
  };
  MenuItem(Form* form, const Design& design);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  MenuItem* parent() const { return parent_; }

  bool get(std::string_view property, std::string& value) const override;
  bool set(std::string_view property, std::string_view value) override;

 private:
  std::string caption_;
  MenuItem* parent_;
};

// Text forms of property values, shared by the reflection of controls and windows.
std::string boolText(bool value);
bool parseBool(std::string_view text, bool& value);
bool parseFloat(std::string_view text, float& value);

}  // namespace forms
