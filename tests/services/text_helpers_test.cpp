#include "services/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(WrapWordsTest, BreaksBetweenWordsAndKeepsANumberWithItsWord) {
  struct Case {
    const char* Text;
    std::size_t Width;
    Lines Expected;
  };
  const Case cases[] = {
      {"", 10, {""}},
      {"one two three", 9, {"one two", "three"}},
      {"one\ntwo\n", 20, {"one", "two", ""}},
      {"two  blanks kept ", 20, {"two  blanks kept"}},
      // A number goes with the word after it; at a line's end it stands alone.
      {"at most 1 day).", 14, {"at most", "1 day)."}},
      {"for 14 weeks", 11, {"for", "14 weeks"}},
      {"from 1 to 10", 7, {"from", "1 to 10"}},
      // Without hyphens a word longer than a line is cut into pieces.
      {"in averyveryverylongname", 10, {"in", "averyveryv", "erylongnam", "e"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapWords(c.Text, c.Width), c.Expected) << c.Text;
  }
}

// Only a word longer than the limit is broken, with a hyphen, and so that each piece has at
// least three characters; every other word goes to the next line whole.
TEST(WrapWordsTest, BreaksOnlyLongWordsWithAHyphen) {
  struct Case {
    const char* Text;
    Lines Expected;
  };
  const Case cases[] = {
      {"cannot be taken together", {"cannot be", "taken", "together"}},
      {"\"Thermodynamics\" and more", {"\"Thermodyn-", "amics\" and", "more"}},
      {"ab \"Thermodynamics\"", {"ab \"Thermo-", "dynamics\""}},
      // Too little room for a piece of three and its hyphen: the word starts the next line.
      {"abcdefgh \"Thermodynamics\"", {"abcdefgh", "\"Thermodyn-", "amics\""}},
      {"\"Thermodynamicsss\"", {"\"Thermodyn-", "amicsss\""}},
      {"xxxxxxxxxxxxxxxxxxxxxxxx", {"xxxxxxxxxx-", "xxxxxxxxxx-", "xxxx"}},
      {"abcdefghijkl", {"abcdefghi-", "jkl"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapWords(c.Text, 11, 10), c.Expected) << c.Text;
  }
}

}  // namespace
