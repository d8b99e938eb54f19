#pragma once

#include <vector>

#include "tests/reliability/crash_points.h"

namespace zvrkotin::test {

// Every way the game saves: a plain file, a symbolic link, several hard links, a save that must
// be created, a folder that takes no new file; at the close and at the checkpoint. The short
// form takes each once, with an old save longer and one shorter than the new; the long form
// also takes old and new saves of many lengths against each other.
std::vector<SavePath> savePaths(bool longForm);

}  // namespace zvrkotin::test
