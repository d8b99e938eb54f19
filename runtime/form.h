#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/controls.h"
#include "runtime/picture.h"

namespace forms {

class Application;
class Form;

// The view's interest in a window: which control changed, and the window's own properties.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void controlChanged(Control& control, Prop what) = 0;
  virtual void formChanged(Form& form, Prop what) = 0;
};

enum class Border { sizable, fixedSingle };

// A window: a single instance with its controls as members and one handler per event. The class
// declaration of each window is its inventory of design values.
class Form {
 public:
  struct Design {
    std::string name;
    std::string caption;
    float clientWidth = 0, clientHeight = 0;  // twips
    bool menuBar = false;
    Color backColor = colors::black;
    Border border = Border::fixedSingle;
    bool minButton = false;
    bool maxButton = false;
    bool centered = true;
    // Every window but the program's first stays above that one, owned by it (still modeless),
    // unless it is marked as standing on its own.
    bool owned = true;
    std::string icon;     // design icon, a picture name, or empty
    std::string picture;  // background picture drawn unscaled from the top-left corner
  };

  Form(Application& app, const Design& design);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& app() const { return app_; }
  const std::string& name() const { return name_; }

  virtual void Form_Load() {}
  virtual void Form_Unload() {}

  // Show (always modeless): makes the window visible, or brings a visible one forward.
  void show();
  void hide();
  bool visible() const { return visible_; }
  // Unload: runs Form_Unload and destroys the window; the next reference creates it afresh.
  // Form_Unload may call cancelUnload(), which keeps the window loaded and shown as it was.
  void unload();
  void cancelUnload() { unloadCancelled_ = true; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const Picture& icon() const { return icon_; }
  void setIcon(const Picture& icon);
  const Picture& picture() const { return picture_; }

  // The outer size and position, in twips, as the game sees them.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void setLeft(float left);
  void setTop(float top);
  void setWidth(float width);
  void setHeight(float height);
  // The view reports where the window manager put the window, without a change notice back.
  void movedTo(float left, float top) {
    left_ = left;
    top_ = top;
  }

  const Design& design() const { return design_; }
  // Frame metrics of the classic layout: title bar and borders, and the menu bar.
  float frameWidth() const { return 90; }
  float frameHeight() const { return design_.menuBar ? 660 : 375; }

  const std::vector<Control*>& controls() const { return controls_; }
  const std::vector<Control*>& zOrderList() const { return zorder_; }  // back to front
  Control* control(std::string_view name, int index = -1) const;
  CommandButton* defaultButton() const;

  // Reflection of the window's own variables, for the script driver.
  struct Variable {
    std::string name;
    std::function<std::string()> get;
    std::function<bool(std::string_view)> set;
  };
  const Variable* variable(std::string_view name) const;
  bool getProperty(std::string_view property, std::string& value) const;
  bool setProperty(std::string_view property, std::string_view value);

  void setObserver(FormObserver* observer) { observer_ = observer; }
  FormObserver* observer() const { return observer_; }

  // What a screen reader gets of the window beyond its captions (see speech.h).
  FormSpeech speech;

  // Called by a FormSlot so that Unload can hand the instance back to it.
  std::function<std::unique_ptr<Form>()> release;

 protected:
  void variable(std::string name, std::int16_t& value);
  void variable(std::string name, bool& value);
  void variable(std::string name, std::string& value);
  void variable(std::string name, float& value);
  void variable(std::string name, std::optional<double>& value);  // a variant: empty or a number
  // A 16-bit boolean: -1 is true and 0 false, read and written as True and False.
  void booleanVariable(std::string name, std::int16_t& value);

 private:
  friend class Control;
  void add(Control* control);
  void remove(Control* control);
  void controlChanged(Control& control, Prop what);
  void formChanged(Prop what);
  void moveInZOrder(Control& control, int position);

  Application& app_;
  Design design_;
  std::string name_;
  std::string caption_;
  Picture icon_;
  Picture picture_;
  float left_ = 0, top_ = 0, width_, height_;
  bool visible_ = false;
  bool unloadCancelled_ = false;
  std::vector<Control*> controls_;
  std::vector<Control*> zorder_;
  std::vector<Variable> variables_;
  FormObserver* observer_ = nullptr;
};

}  // namespace forms
