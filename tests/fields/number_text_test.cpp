/*
 * Checks how NumberText pads on the left, with zeros for 0 and blanks for other values. The width
 * is a minimum: -12 in width 2 keeps its three characters, and 0 in width 0 still gives one digit.
 */
#include "fields/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberTextTest, ZeroFillsWithZerosOthersWithBlanks) {
  struct Case {
    int value, width;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "0"},
      {0, 1, "0"},
      {0, 2, "00"},
      {0, 3, "000"},
      {5, 2, " 5"},
      {5, 0, "5"},
      {7, 3, "  7"},
      {-7, 3, " -7"},
      {-12, 2, "-12"},
      {100, 3, "100"},
      {40, 0, "40"},
      {-32768, 0, "-32768"},
      {32767, 10, "     32767"},
      {0, 10, "0000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberText(c.value, c.width), c.text) << c.value << " width " << c.width;
  }
}

}  // namespace
