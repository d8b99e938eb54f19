#pragma once

#include <stdexcept>
#include <string>

#include "runtime/speech.h"

namespace forms {

// The one reportable failure of the runtime and the game: it ends the program, and the app shows
// its message to the player (the script driver prints it). The player reads it in the language
// of the game; what() is its English text, which the script driver prints.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& message) : std::runtime_error(message) {}
  RuntimeError(const std::string& english, std::string serbian)
      : std::runtime_error(english), serbian_(std::move(serbian)) {}

  // A failure that has no Serbian text of its own reads the same in both languages.
  std::string in(Language language) const {
    return language == Language::serbian && !serbian_.empty() ? serbian_ : std::string(what());
  }

 private:
  std::string serbian_;
};

// A failure met before its event changed anything (the system short of memory, say): it ends the
// program like any other, but the program's state is whole, so what a close would save still can
// be saved.
class FailureBeforeChange : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};

}  // namespace forms
