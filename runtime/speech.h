#pragma once

#include <functional>
#include <string>
#include <vector>

// What screen readers get of a window beyond its captions: plain design data for the Qt view,
// which the game itself never reads. The view decides how a screen reader hears of it.
namespace forms {

// The languages the player can read the game in.
enum class Language { serbian, english };

// Words of our own for a screen reader, in both languages.
struct Words {
  std::string serbian;
  std::string english;

  const std::string& in(Language language) const {
    return language == Language::english ? english : serbian;
  }
  bool empty() const { return serbian.empty() && english.empty(); }
};

// When a screen reader hears of a label without asking for it.
enum class Told {
  never,
  onChange,    // its caption changed while its window shows
  afterClick,  // after each click of the player in its window: it reports the click's result
};

struct ControlSpeech {
  // The name of a control that has no caption (a picture, a password box). For a told label, the
  // sentence it is told in, "{}" standing for its caption; empty for the caption alone.
  Words name;
  Told told = Told::never;
  // A number that is told only at these values, so that a countdown does not speak every second.
  std::vector<int> toldAt;
  // A button that opens and closes a part of its window: whether that part is open.
  std::function<bool()> expanded;
  // A stat bar: the levels, as fractions of a full bar, whose crossing is told (with the bar's
  // name and value); between them the bar says nothing of its own.
  std::vector<double> levels;
  // Told after each click of the player on the control: an action that has no scene of its own.
  Words clicked;
};

// What a window is: the program's main window, a dialog, or an alert read out when it shows.
enum class WindowRole { dialog, main, alert };

struct FormSpeech {
  WindowRole role = WindowRole::dialog;
  // A state of the window that is told once when it begins (the pet falls ill) and, if it has
  // words for it, once when it ends (the pet wakes). The words are asked for at that moment, so
  // they may say what the state is now.
  struct Condition {
    std::function<bool()> holds;
    std::function<Words()> begins;
    std::function<Words()> ends;  // null: its end is no news
  };
  std::vector<Condition> conditions;
  // The window's state in a sentence or two, told when the player asks for it; null for none.
  std::function<Words()> summary;

  void whenBegins(const Words& words, std::function<bool()> holds) {
    conditions.push_back({std::move(holds), [words] { return words; }, nullptr});
  }
  void whenChanges(std::function<bool()> holds, std::function<Words()> begins,
                   std::function<Words()> ends) {
    conditions.push_back({std::move(holds), std::move(begins), std::move(ends)});
  }
};

}  // namespace forms
