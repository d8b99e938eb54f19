#pragma once

#include <memory>
#include <string>

namespace forms {

// An immutable picture, identified by the "form.control" name of the design picture it came from
// ("pet.has1"). Assigning a Picture shares it, so a copied picture keeps its original name; the
// view decodes each name once.
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::string name)
      : name_(std::make_shared<const std::string>(std::move(name))) {}

  bool empty() const { return !name_; }
  const std::string& name() const {
    static const std::string none;
    return name_ ? *name_ : none;
  }
  friend bool operator==(const Picture& a, const Picture& b) { return a.name() == b.name(); }

 private:
  std::shared_ptr<const std::string> name_;
};

}  // namespace forms
