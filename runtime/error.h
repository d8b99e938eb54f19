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

}  // namespace forms
