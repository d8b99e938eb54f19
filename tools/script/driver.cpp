#include "tools/script/driver.h"

#include <functional>
#include <istream>
#include <ostream>
#include <utility>

#include "runtime/convert.h"

namespace zvrkotin {

namespace {

constexpr const char* malformedPath = "malformed path";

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

// A command that names a window by itself (shown, close, enter): its first word, a window's name.
bool windowName(const std::string& argument, std::string& name) {
  std::string rest;
  splitFirst(argument, name, rest);
  return !name.empty() && name.find('.') == std::string::npos && Game::isWindowName(name);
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
  while (std::getline(script, line)) {
    ++line_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!execute(line)) {
      err_ << "zvrkotin-script: line " << line_ << ": " << problem_ << ": " << line << "\n";
      return 2;
    }
    if (mismatch_) return 3;
  }
  return failed_ ? 1 : 0;
}

ScriptDriver::Command ScriptDriver::find(const std::string& name) {
  static const std::pair<const char*, Command> commands[] = {
      {"start", &ScriptDriver::start}, {"advance", &ScriptDriver::advance},
      {"get", &ScriptDriver::get},     {"expect", &ScriptDriver::expect},
      {"set", &ScriptDriver::set},     {"click", &ScriptDriver::click},
      {"type", &ScriptDriver::type},   {"enter", &ScriptDriver::enter},
      {"close", &ScriptDriver::close}, {"shown", &ScriptDriver::shown},
  };
  for (const auto& [known, command] : commands) {
    if (name == known) return command;
  }
  return nullptr;
}

bool ScriptDriver::execute(const std::string& line) {
  std::string name, argument;
  splitFirst(line, name, argument);
  const Command command = find(name);
  if (!command) return fail("unknown command");
  // After the end of the program only start is heard.
  if (command != &ScriptDriver::start && (!game_ || game_->ended())) return true;
  return (this->*command)(argument);
}

// --- The commands: each gets the rest of its line ---

bool ScriptDriver::start(const std::string&) {
  game_.reset();
  game_ = std::make_unique<Game>();
  game_->onError = [this](const std::string& message) {
    failed_ = true;
    out_ << "error: " << message << "\n";
  };
  game_->start();
  return true;
}

bool ScriptDriver::advance(const std::string& argument) {
  if (argument.empty() || argument.find_first_not_of("0123456789") != std::string::npos ||
      argument.size() > 12) {
    return fail("advance needs a whole number of milliseconds");
  }
  game_->scheduler().advance(std::stoll(argument));
  return true;
}

bool ScriptDriver::get(const std::string& argument) {
  std::string path, rest;
  if (splitFirst(argument, path, rest)) return fail(malformedPath);
  std::optional<std::string> value;
  if (!read(path, value)) return fail(malformedPath);
  if (value) out_ << path << " = " << *value << "\n";
  return true;
}

// Silent on a match; a mismatch names the script line and ends the run.
bool ScriptDriver::expect(const std::string& argument) {
  std::string path, wanted;
  splitFirst(argument, path, wanted);
  std::optional<std::string> value;
  if (!read(path, value)) return fail(malformedPath);
  if (value && *value != wanted) {
    out_ << "line " << line_ << ": " << path << " = " << *value << ", expected " << wanted << "\n";
    mismatch_ = true;
  }
  return true;
}

bool ScriptDriver::set(const std::string& argument) {
  std::string path, value;
  splitFirst(argument, path, value);
  const bool understood = atPath(path, [&](Target& target) {
    if (target.variable) {
      target.variable->set(value);
    } else if (target.control && !target.property.empty()) {
      target.control->set(target.property, value);
    } else if (!target.control) {
      return target.form->setProperty(target.property, value);
    } else {
      return false;
    }
    return true;
  });
  return understood || fail(malformedPath);
}

bool ScriptDriver::click(const std::string& argument) {
  std::string path, rest;
  splitFirst(argument, path, rest);
  Target target;
  if (!playerControl(path, target)) return fail(malformedPath);
  if (playerCanReach(target) && target.control->onClick) game_->dispatch(target.control->onClick);
  return true;
}

bool ScriptDriver::type(const std::string& argument) {
  std::string path, text;
  splitFirst(argument, path, text);
  Target target;
  if (!playerControl(path, target)) return fail(malformedPath);
  if (!target.control) return true;  // not loaded, so not on screen
  auto* box = dynamic_cast<forms::TextBox*>(target.control);
  if (!box) return fail(malformedPath);
  if (playerCanReach(target)) game_->dispatch([box, &text] { box->type(text); });
  return true;
}

bool ScriptDriver::enter(const std::string& argument) {
  std::string name;
  if (!windowName(argument, name)) return fail(malformedPath);
  forms::Form* form = game_->form(name, false);
  if (!form || !form->visible()) return true;
  if (forms::CommandButton* button = form->defaultButton()) {
    Target target{name, form, button, "", nullptr};
    if (playerCanReach(target) && button->onClick) game_->dispatch(button->onClick);
  }
  return true;
}

bool ScriptDriver::close(const std::string& argument) {
  std::string name;
  if (!windowName(argument, name)) return fail(malformedPath);
  forms::Form* form = game_->form(name, false);
  if (form) game_->dispatch([form] { form->unload(); });
  return true;
}

bool ScriptDriver::shown(const std::string& argument) {
  std::string name;
  if (!windowName(argument, name)) return fail(malformedPath);
  forms::Form* form = game_->form(name, false);
  out_ << name << " shown = " << forms::boolText(form && form->visible()) << "\n";
  return true;
}

// --- What paths name ---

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

// Runs `use` on what a path names, as an event of the game, since reaching a window that is not
// loaded loads it; nothing is used when the program ended on the way. False for a path that names
// nothing, or when `use` finds it the wrong kind of thing.
bool ScriptDriver::atPath(const std::string& path, const std::function<bool(Target&)>& use) {
  bool understood = true;
  game_->dispatch([&] {
    Target target;
    if (!resolve(path, target, true)) {
      understood = false;
    } else if (!game_->ended()) {
      understood = use(target);
    }
  });
  return understood;
}

// The value a path names, as get prints it; it stays empty when the program ended on the way.
bool ScriptDriver::read(const std::string& path, std::optional<std::string>& value) {
  return atPath(path, [&](Target& target) {
    std::string text;
    if (target.variable) {
      text = target.variable->get();
    } else if (target.control && !target.property.empty()) {
      target.control->get(target.property, text);
    } else if (!target.control) {
      target.form->getProperty(target.property, text);
    } else {
      return false;
    }
    value = std::move(text);
    return true;
  });
}

// The control that a click or typing names. A player reaches only a loaded window: for one that is
// not loaded the answer is true with no control. False for a path that names no control.
bool ScriptDriver::playerControl(const std::string& path, Target& target) {
  const std::string formName = path.substr(0, path.find('.'));
  if (!Game::isWindowName(formName)) return false;
  if (!game_->form(formName, false)) return true;
  return resolve(path, target, false) && target.control && target.property.empty();
}

bool ScriptDriver::fail(const char* problem) {
  problem_ = problem;
  return false;
}

}  // namespace zvrkotin
