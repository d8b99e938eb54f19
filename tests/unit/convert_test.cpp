/*
 * Checks the runtime's number and text conversions: doubles and singles written under the current
 * decimal separator, texts read back with any separator, half-even rounding, the 16-bit range
 * check and the save file's number format. The Conversions fixture sets the separator from its
 * parameter before each case and puts the point back afterwards. Its local() turns an expected
 * text written with a point into the current separator.
 */
#include "runtime/convert.h"

#include <gtest/gtest.h>

#include "runtime/error.h"

namespace forms {
namespace {

// Every case runs with a point, a comma and the two-byte Arabic separator (U+066B) as the
// locale's decimal separator.
class Conversions : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { setDecimalSeparator(GetParam()); }
  // The separator outlives the case, so without this the suites that run later would run under a
  // comma or the Arabic separator.
  void TearDown() override { setDecimalSeparator("."); }
  std::string local(std::string_view text) const {
    std::string out;
    for (char c : text) {
      if (c == '.') {
        out += GetParam();
      } else {
        out += c;
      }
    }
    return out;
  }
};

// Fifteen significant digits hide binary noise: 0.1 + 0.05 is not exactly 0.15 in binary yet
// prints as 0.15, while 1.0 / 3 stops after fifteen threes. 1e20 turns exponential and holds no
// separator.
TEST_P(Conversions, DoublesAreWrittenShortestWithFifteenDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{2, "2"},
               {2.025, "2.025"},
               {2.00125, "2.00125"},
               {0.1 + 0.05, "0.15"},
               {2.5 + 0.075, "2.575"},
               {-1.2, "-1.2"},
               {0, "0"},
               {1.0 / 3, "0.333333333333333"},
               {30, "30"},
               {1e20, "1E+20"}};
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), local(c.text)) << c.value;
}

TEST_P(Conversions, SinglesAreWrittenWithSevenDigits) {
  EXPECT_EQ(singleText(2295.f * 100 / 2295), "100");
  // 2290 * 100 / 2295 is about 99.782135, which seven significant digits cut to 99.78214.
  EXPECT_EQ(singleText(static_cast<float>(2290 * 100.0 / 2295)), local("99.78214"));
  EXPECT_EQ(singleText(static_cast<float>(15 * 100.0 / 2295)), local("0.6535948"));
  EXPECT_EQ(singleText(static_cast<float>(500 * 100.0 / 2295)), local("21.78649"));
}

// Each step reads the caption back and writes it again, so rounding to fifteen digits clears the
// error each time, and forty steps give exactly 2.
TEST_P(Conversions, AgeAddsUpWithoutFloatingPointNoise) {
  std::string age = "0";
  for (int minute = 1; minute <= 40; ++minute) age = numberText(textNumber(age) + 0.05);
  EXPECT_EQ(age, "2");
  for (int minute = 1; minute <= 3; ++minute) age = numberText(textNumber(age) + 0.05);
  EXPECT_EQ(age, local("2.15"));
}

TEST_P(Conversions, TextsAreReadWithEitherSeparatorAndBlanksAround) {
  EXPECT_DOUBLE_EQ(textNumber(local("2.5")), 2.5);
  EXPECT_DOUBLE_EQ(textNumber("  3,25 "), 3.25);
  EXPECT_DOUBLE_EQ(textNumber("3.25"), 3.25);
  EXPECT_DOUBLE_EQ(textNumber("4\xd9\xab"
                              "5"),
                   4.5);  // written under an Arabic-script locale
  EXPECT_DOUBLE_EQ(textNumber(" 2295 "), 2295);
  EXPECT_DOUBLE_EQ(textNumber("-10"), -10);
  for (const char* bad : {"", " ", "abc", "1.2.3", "2 kg", "--1", "inf", "nan", "1e", ".",
                          "1,2\xd9\xab"
                          "3",
                          "1\xd9", "\xd9\xab"}) {
    EXPECT_THROW(textNumber(bad), RuntimeError) << bad;
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, Conversions, ::testing::Values(".", ",", "\xd9\xab"));

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int64_t rounded;
  } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},        {-0.5, 0},
               {-1.5, -2}, {2.4999, 2}, {19.999999, 20}, {7, 7}};
  for (const Case& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Rounding, SixteenBitsOverflowOutsideTheirRange) {
  EXPECT_EQ(toInt16(32767.4), 32767);
  EXPECT_EQ(toInt16(-32768), -32768);
  // 32767.5 rounds half-even to 32768, one past the range, so it throws where 32767.4 does not.
  EXPECT_THROW(toInt16(32767.5), RuntimeError);
  EXPECT_THROW(toInt16(-32769), RuntimeError);
}

TEST(SaveNumbers, HaveABlankForTheSignAndOneAfter) {
  setDecimalSeparator(",");
  EXPECT_EQ(saveNumber(2295), " 2295 ");
  EXPECT_EQ(saveNumber(99.5f), " 99.5 ");  // the file always holds a point
  EXPECT_EQ(saveNumber(-5), "-5 ");
  EXPECT_EQ(saveNumber(0), " 0 ");
  setDecimalSeparator(".");
}

}  // namespace
}  // namespace forms
