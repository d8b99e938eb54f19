#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zvrkotin::test {

// A fresh directory that is the current one while the object lives: the game reads and writes
// its save file in the current directory.
class WorkDir {
 public:
  explicit WorkDir(const std::string& purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("zvrkotin-" + purpose + "-XXXXXX")).string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~WorkDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Every file in the directory, by name.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_, previous_;
};

inline void writeFile(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary) << content;
}

inline std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One save block with the given fed bar and name; every other line is a named pet's.
inline std::string saveBlock(int glad, const std::string& name = "Rex") {
  std::string lines[] = {" " + std::to_string(glad) + " ",
                         " 2000 ",
                         " 1800 ",
                         " 1700 ",
                         " 1600 ",
                         "3.45",
                         "2.5",
                         "False",
                         "False",
                         "False",
                         "False",
                         name,
                         "False",
                         " 3600 ",
                         "",
                         " 12 "};
  std::string block;
  for (const auto& line : lines) block += line + "\r\n";
  return block;
}

}  // namespace zvrkotin::test
