// Whatever state play reaches formats into a save that the reader accepts and reads back to the
// same state (the soak checks this after every step), under every locale: a point, a comma, a
// separator of two bytes. And what the game saves under one locale, it reads under every other
// as the same numbers.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "persist/savefile.h"
#include "runtime/convert.h"
#include "tests/reliability/soak.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

// The C locales, the system's and those compiled for the tests into LOCPATH.
std::vector<std::string> installedLocales() {
  std::vector<std::string> names = {"C", "C.UTF-8"};
  if (const char* dir = std::getenv("LOCPATH")) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
  }
  return names;
}

void useLocale(const std::string& name) {
  ASSERT_NE(std::setlocale(LC_ALL, name.c_str()), nullptr) << name;
  forms::useProcessLocale();
}

struct Numbers {
  double age, weight;
};

std::vector<Numbers> numbersOf(const std::string& save) {
  std::vector<Numbers> numbers;
  for (const SaveFile::Block& block : SaveFile::parse(save)) {
    numbers.push_back({forms::textNumber(block.godine), forms::textNumber(block.tezina)});
  }
  return numbers;
}

class RoundTrip : public ::testing::Test {
 protected:
  void TearDown() override { useLocale("C"); }
};

TEST_F(RoundTrip, PlayUnderEveryLocaleSavesWhatEveryLocaleReadsBack) {
  const std::vector<std::string> locales = installedLocales();
  // Without the compiled locales this would test the point alone.
  ASSERT_GE(locales.size(), 5u) << "LOCPATH holds no compiled locales";
  std::map<std::string, std::string> saves;
  for (const std::string& locale : locales) {
    SCOPED_TRACE(locale);
    useLocale(locale);
    test::WorkDir dir("roundtrip");
    test::writeFile("Zvrkotin", "");
    Soak soak(7);
    soak.play(3LL * 60 * 60 * 1000);
    EXPECT_TRUE(soak.faults().empty()) << soak.faults().front();
    saves[locale] = test::readFile("Zvrkotin");
    ASSERT_FALSE(numbersOf(saves[locale]).empty());
  }
  for (const auto& [writer, save] : saves) {
    useLocale(writer);
    const std::vector<Numbers> written = numbersOf(save);
    for (const std::string& reader : locales) {
      SCOPED_TRACE("saved under " + writer + ", read under " + reader);
      useLocale(reader);
      std::vector<Numbers> read;
      ASSERT_NO_THROW(read = numbersOf(save));
      ASSERT_EQ(read.size(), written.size());
      for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].age, written[i].age);
        EXPECT_EQ(read[i].weight, written[i].weight);
      }
    }
  }
}

}  // namespace
}  // namespace zvrkotin
