#pragma once

#include <sstream>
#include <string>

#include "tools/script/driver.h"

namespace zvrkotin::test {

// A script run through the driver in the current directory, as zvrkotin-script runs it.
struct ScriptRun {
  int status;          // the driver's exit status
  std::string output;  // what it printed on standard output
  std::string errors;  // and on standard error
};

inline ScriptRun runScript(const std::string& script) {
  std::ostringstream out, err;
  std::istringstream in(script);
  const int status = ScriptDriver(out, err).run(in);
  return {status, out.str(), err.str()};
}

}  // namespace zvrkotin::test
