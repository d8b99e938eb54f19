#pragma once

#include <string>

namespace zvrkotin {

// The cause of a failed system call (an errno value) as the player reads it: the system's own
// English text, and its Serbian for the causes a save or a start meets.
std::string causeInEnglish(int error);
std::string causeInSerbian(int error);

}  // namespace zvrkotin
