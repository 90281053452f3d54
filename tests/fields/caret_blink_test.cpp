#include "fields/caret_blink.h"

#include <gtest/gtest.h>

namespace {

TEST(CaretBlinkTest, HalfSecondWithinAndAcrossTheMinute) {
  struct Case {
    unsigned last, now;
    bool due;
  };
  const Case cases[] = {
      {0, 50, false},      {0, 51, true},      {1000, 1050, false}, {1000, 1051, true},
      {5900, 5950, false}, {5900, 5951, true},                    // within the minute
      {5950, 0, true},     {5999, 49, true},   {5999, 50, true},  // turn of the minute
      {5949, 0, true},     {5948, 0, true},    {5949, 5999, false}, {5990, 30, true},
      {5990, 5995, false}, {100, 100, false},  {5980, 40, true},  // a reading that skipped 0..29
                                                                  // after the turn of the minute
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlinkDue(c.last, c.now), c.due) << c.last << " -> " << c.now;
  }
}

}  // namespace
