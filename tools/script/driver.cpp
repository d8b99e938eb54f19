#include "tools/script/driver.h"

#include <istream>
#include <ostream>

#include "runtime/convert.h"

namespace zvrkotin {

namespace {

bool splitFirst(const std::string& text, std::string& head, std::string& rest) {
  auto blank = text.find(' ');
  head = text.substr(0, blank);
  rest = blank == std::string::npos ? std::string() : text.substr(blank + 1);
  return blank != std::string::npos;
}

// "Label1(0)" gives name "Label1" and index 0; "glad" gives index -1.
bool splitIndex(const std::string& part, std::string& name, int& index) {
  index = -1;
  auto open = part.find('(');
  if (open == std::string::npos) {
    name = part;
    return !name.empty();
  }
  if (part.back() != ')' || open == 0) return false;
  name = part.substr(0, open);
  std::string digits = part.substr(open + 1, part.size() - open - 2);
  if (digits.empty() || digits.size() > 4 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  index = std::stoi(digits);
  return true;
}

}  // namespace

// What a path names: a window, and on it a control, a property or a variable.
struct ScriptDriver::Target {
  std::string formName;
  forms::Form* form = nullptr;
  forms::Control* control = nullptr;
  std::string property;  // of the control, or of the window when there is no control
  const forms::Form::Variable* variable = nullptr;
};

ScriptDriver::ScriptDriver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
ScriptDriver::~ScriptDriver() = default;

int ScriptDriver::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!execute(line)) {
      err_ << "zvrkotin-script: line " << number << ": " << problem_ << ": " << line << "\n";
      return 2;
    }
  }
  return failed_ ? 1 : 0;
}

bool ScriptDriver::resolve(const std::string& path, Target& target, bool load) {
  auto firstDot = path.find('.');
  std::string formName = path.substr(0, firstDot);
  if (formName.empty()) return false;
  target.formName = formName;
  target.form = game_->form(formName, load);
  if (game_->ended()) return true;  // loading it failed and ended the program
  if (!target.form) {
    // Not loaded: for shown/close that is an answer, for anything else the name must exist.
    return !load;
  }
  if (firstDot == std::string::npos) return true;
  std::string rest = path.substr(firstDot + 1);
  auto secondDot = rest.find('.');
  std::string name;
  int index = -1;
  if (!splitIndex(rest.substr(0, secondDot), name, index)) return false;
  if (secondDot == std::string::npos) {
    if (index < 0) {
      target.variable = target.form->variable(name);
      if (target.variable) return true;
    }
    target.control = target.form->control(name, index);
    if (target.control) return true;
    target.property = name;  // a property of the window itself
    std::string probe;
    return index < 0 && target.form->getProperty(name, probe);
  }
  target.control = target.form->control(name, index);
  target.property = rest.substr(secondDot + 1);
  if (!target.control || target.property.empty()) return false;
  std::string probe;
  return target.control->get(target.property, probe);
}

bool ScriptDriver::playerCanReach(const Target& target) const {
  if (!target.form || !target.form->visible() || !target.control) return false;
  const forms::Control& control = *target.control;
  if (!control.visible() || !control.enabled()) return false;
  if (auto* item = dynamic_cast<const forms::MenuItem*>(&control)) {
    for (auto* parent = item->parent(); parent; parent = parent->parent()) {
      if (!parent->enabled() || !parent->visible()) return false;
    }
  }
  return true;
}

bool ScriptDriver::execute(const std::string& line) {
  std::string command, argument;
  splitFirst(line, command, argument);
  problem_ = "cannot understand the line";

  if (command == "start") {
    game_.reset();
    game_ = std::make_unique<Game>();
    game_->onError = [this](const std::string& message) {
      failed_ = true;
      out_ << "error: " << message << "\n";
    };
    game_->start();
    return true;
  }
  static const char* known[] = {"advance", "get",   "set",   "click",
                                "type",    "enter", "close", "shown"};
  bool isKnown = false;
  for (const char* k : known) isKnown = isKnown || command == k;
  if (!isKnown) {
    problem_ = "unknown command";
    return false;
  }
  if (!game_ || game_->ended()) return true;  // after the end only start is heard

  if (command == "advance") {
    if (argument.empty() || argument.find_first_not_of("0123456789") != std::string::npos ||
        argument.size() > 12) {
      problem_ = "advance needs a whole number of milliseconds";
      return false;
    }
    game_->scheduler().advance(std::stoll(argument));
    return true;
  }

  std::string path, value;
  bool hasValue = splitFirst(argument, path, value);
  problem_ = "malformed path";
  bool understood = true;

  if (command == "shown" || command == "close" || command == "enter") {
    if (path.empty() || path.find('.') != std::string::npos) return false;
    if (!Game::isWindowName(path)) return false;
    forms::Form* form = game_->form(path, false);
    if (command == "shown") {
      out_ << path << " shown = " << forms::boolText(form && form->visible()) << "\n";
    } else if (command == "close") {
      if (form) game_->dispatch([form] { form->unload(); });
    } else if (form && form->visible()) {
      if (forms::CommandButton* button = form->defaultButton()) {
        Target target{path, form, button, "", nullptr};
        if (playerCanReach(target) && button->onClick) game_->dispatch(button->onClick);
      }
    }
    return true;
  }

  if (command == "get") {
    if (hasValue) return false;
    game_->dispatch([&] {
      Target target;
      if (!resolve(path, target, true)) {
        understood = false;
        return;
      }
      if (game_->ended()) return;
      std::string text;
      if (target.variable) {
        text = target.variable->get();
      } else if (target.control && !target.property.empty()) {
        target.control->get(target.property, text);
      } else if (!target.control) {
        target.form->getProperty(target.property, text);
      } else {
        understood = false;
        return;
      }
      out_ << path << " = " << text << "\n";
    });
    return understood;
  }

  if (command == "set") {
    game_->dispatch([&] {
      Target target;
      if (!resolve(path, target, true)) {
        understood = false;
        return;
      }
      if (game_->ended()) return;
      if (target.variable) {
        target.variable->set(value);
      } else if (target.control && !target.property.empty()) {
        target.control->set(target.property, value);
      } else if (!target.control) {
        understood = target.form->setProperty(target.property, value);
      } else {
        understood = false;
      }
    });
    return understood;
  }

  // click and type reach a loaded, shown window only: a player cannot touch any other.
  Target target;
  const std::string formName = path.substr(0, path.find('.'));
  if (!Game::isWindowName(formName)) return false;
  if (!game_->form(formName, false)) return true;  // not loaded, so not on screen
  if (!resolve(path, target, false) || !target.control || !target.property.empty()) return false;
  if (command == "click") {
    if (playerCanReach(target) && target.control->onClick) game_->dispatch(target.control->onClick);
    return true;
  }
  auto* box = dynamic_cast<forms::TextBox*>(target.control);
  if (!box) return false;
  if (playerCanReach(target)) game_->dispatch([box, &value] { box->setText(value); });
  return true;
}

}  // namespace zvrkotin
