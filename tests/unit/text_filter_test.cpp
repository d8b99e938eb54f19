/*
 * Checks what the pet's name box and password box keep of typed or pasted text: only the first
 * line, without control characters or directional formatting characters, and at most 255
 * characters however many bytes each takes. The fixture starts a game, and typed() runs each entry
 * through the game's dispatch before reading the box back. Every case runs against both boxes in
 * turn.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/game.h"
#include "pet/pet.h"
#include "tests/support/workdir.h"

namespace zvrkotin {
namespace {

// Returns the empty string when times is zero or negative.
std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The naming entry of a new pet, whose two boxes take what the player types or pastes. The limit
// counts characters: 300 two-byte ones keep 255 (510 bytes), not 127.
class TextFilter : public ::testing::Test {
 protected:
  void SetUp() override {
    // Creates, or truncates to empty, the file Zvrkotin before the game starts.
    std::ofstream("Zvrkotin");
    game_.start();
    ASSERT_FALSE(game_.ended()) << game_.error();
  }
  // The cases expect the box to hold only the filtered new text afterwards, with nothing left from
  // the case before.
  std::string typed(forms::TextBox& box, const std::string& text) {
    game_.dispatch([&] { box.type(text); });
    return box.text();
  }

  // Declared before game_, so it is constructed before the game and destroyed after it.
  test::WorkDir dir_{"filter"};
  Game game_;
};

struct Case {
  const char* what;
  std::string pasted;
  std::string kept;
};

// A character between two letters.
std::string around(const char* character) {
  return std::string("A") + character + "B";
}

// The limit cases, traced: 254 x and two č make 256 characters, so the second č is dropped; 300
// pairs of DEL and x lose every DEL, leaving 300 x cut to 255.
const Case cases[] = {
    {"plain text", "Rex", "Rex"},
    {"blanks are characters", "  Rex  ", "  Rex  "},
    {"a tab and an escape", "A\tB\033C", "ABC"},
    {"DEL", around("\x7f"), "AB"},
    {"DEL alone", "\x7f", ""},
    {"the second set's first, U+0080", around("\u0080"), "AB"},
    {"the second set's last, U+009F", around("\u009f"), "AB"},
    {"the no-break space after it, U+00A0", around("\u00a0"), around("\u00a0")},
    {"a letter with a hacek", "\u010cica", "\u010cica"},
    {"left-to-right embedding, U+202A", around("\u202a"), "AB"},
    {"right-to-left embedding, U+202B", around("\u202b"), "AB"},
    {"pop directional formatting, U+202C", around("\u202c"), "AB"},
    {"left-to-right override, U+202D", around("\u202d"), "AB"},
    {"right-to-left override, U+202E", around("\u202e"), "AB"},
    {"left-to-right isolate, U+2066", around("\u2066"), "AB"},
    {"right-to-left isolate, U+2067", around("\u2067"), "AB"},
    {"first strong isolate, U+2068", around("\u2068"), "AB"},
    {"pop directional isolate, U+2069", around("\u2069"), "AB"},
    {"an overridden name", "\u202exeR\u202c", "xeR"},
    {"the punctuation around them, U+2013 U+2030 U+2070", "\u2013\u2030\u2070",
     "\u2013\u2030\u2070"},
    {"a line copied with its CR LF", "Rex\r\nTrue\r\n", "Rex"},
    {"several lines", "Rex\nsecond\nthird", "Rex"},
    {"a bare CR", "Rex\rTrue", "Rex"},
    {"an empty first line", "\nRex", ""},
    {"300 two-byte characters", repeated("\u010d", 300), repeated("\u010d", 255)},
    {"300 three-byte characters", repeated("\u20ac", 300), repeated("\u20ac", 255)},
    {"a two-byte character that is the 256th", repeated("x", 254) + "\u010d\u010d",
     repeated("x", 254) + "\u010d"},
    {"controls count for nothing", repeated("\x7fx", 300), repeated("x", 255)},
};

TEST_F(TextFilter, TheNameAndPasswordKeepOneLineOfPrintableCharactersUpToTheLimit) {
  for (forms::TextBox* box : {&game_.pet().ime1, &game_.pet().passwd}) {
    ASSERT_EQ(box->maxLength(), 255) << box->name();
    for (const Case& c : cases) {
      EXPECT_EQ(typed(*box, c.pasted), c.kept) << box->name() << ": " << c.what;
    }
  }
}

}  // namespace
}  // namespace zvrkotin
