/*
 * Checks the text RealText makes of a number: plain decimals padded on the left for a width of 1
 * or more, and for width 0 an exponent form that ignores the decimals asked for.
 */
#include "screen/real_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(RealText, FixedAndDefaultNotation) {
  // This is 10485760000000000, above 2 to the 53rd, so a 53-bit double cannot hold the odd number
  // just below it. The case that subtracts 1 therefore needs a wider long double all the way
  // through.
  const long double forty_to_ten = std::pow(40.0L, 10);
  struct Case {
    long double Value;
    int Width, Decimals;
    const char* Expected;
  } const cases[] = {
      {4096, 1, 0, "4096"},
      {4096, 6, 0, "  4096"},
      {123456, 3, 0, "123456"},  // never cut
      {2.5L, 1, 0, "3"},         // halves away from zero
      {-2.5L, 1, 0, "-3"},
      {0.25L, 1, 1, "0.3"},
      {0.125L, 1, 2, "0.13"},
      {0.4L, 1, 0, "0"},
      {0.5L, 1, 0, "1"},
      {99.5L, 1, 0, "100"},
      {-1.5L, 6, 2, " -1.50"},
      {0.001L, 1, 2, "0.00"},
      {1, 1, 25, "1.000000000000000000"},  // at most 18 decimals
      {forty_to_ten, 1, 0, "10485760000000000"},
      {forty_to_ten - 1, 1, 0, "10485759999999999"},
      {12345, 0, 0, " 1.23450000000000E+0004"},
      {-0.5L, 0, 3, "-5.00000000000000E-0001"},
      {0, 0, 0, " 0.00000000000000E+0000"},
      {forty_to_ten, 0, 0, " 1.04857600000000E+0016"},
      {9.999999999999999L, 0, 0, " 1.00000000000000E+0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.Value) << " width " << c.Width
                                    << " decimals " << c.Decimals);
    EXPECT_EQ(RealText(c.Value, c.Width, c.Decimals), c.Expected);
  }
}

}  // namespace
