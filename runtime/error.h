#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// The one reportable failure of the runtime and the game: it ends the program, and the app shows
// its message to the player (the script driver prints it).
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& message) : std::runtime_error(message) {}
};

// A failure met before its event changed anything (the system short of memory, say): it ends the
// program like any other, but the program's state is whole, so what a close would save still can
// be saved.
class FailureBeforeChange : public RuntimeError {
 public:
  using RuntimeError::RuntimeError;
};

}  // namespace forms
