// A simulated day of random play stays sound; scripts/soak.sh plays thirty.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/reliability/soak.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

TEST(Soak, ADayOfRandomPlayStaysSound) {
  for (std::uint32_t seed : {1u, 2u}) {
    test::WorkDir dir("soak");
    test::writeFile("Zvrkotin", "");
    Soak soak(seed);
    soak.play(12LL * 60 * 60 * 1000);
    EXPECT_TRUE(soak.faults().empty()) << soak.faults().front();
    std::cout << soak.summary() << "\n";
  }
}

}  // namespace
}  // namespace zvrkotin
