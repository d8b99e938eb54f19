// A save killed after any one of its system calls leaves, through every name of the save, the old
// pet or the new one: never a mix, never nothing. The short form of scripts/crash-points.sh.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/reliability/crash_point_paths.h"
#include "tests/reliability/crash_points.h"

namespace zvrkotin {
namespace {

TEST(CrashPoints, NoKillTearsASaveOnAnyPath) {
  if (!test::tracingAllowed()) GTEST_SKIP() << "this system lets no process trace another";
  for (const test::SavePath& path : test::savePaths(false)) {
    for (const std::string& fault : test::tryEveryCrashPoint(path, std::cout)) {
      ADD_FAILURE() << fault;
    }
  }
}

}  // namespace
}  // namespace zvrkotin
