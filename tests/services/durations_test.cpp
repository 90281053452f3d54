/*
 * Splits counts of five-minute steps into hours and minutes through a table that includes negative
 * counts and both 16-bit limits.
 */
#include "services/durations.h"

#include <gtest/gtest.h>

namespace {

TEST(DurationsTest, SplitFiveMinuteStepsIntoHoursAndMinutes) {
  struct Case {
    std::int16_t Steps;
    std::int16_t Hours;
    std::int16_t Minutes;
  };
  // 32767 steps are 163835 minutes, so 2730 h 35 min. Division truncates toward zero: -14 steps
  // give -1 and -10.
  const Case cases[] = {
      {0, 0, 0},   {1, 0, 5},      {11, 0, 55},          {12, 1, 0},   {14, 1, 10},
      {24, 2, 0},  {40, 3, 20},    {287, 23, 55},        {288, 24, 0}, {32767, 2730, 35},
      {-1, 0, -5}, {-14, -1, -10}, {-32768, -2730, -40},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HoursPart(c.Steps), c.Hours) << c.Steps;
    EXPECT_EQ(MinutesPart(c.Steps), c.Minutes) << c.Steps;
    // Together the two parts always give the whole duration back.
    EXPECT_EQ(HoursPart(c.Steps) * 60 + MinutesPart(c.Steps), c.Steps * 5) << c.Steps;
  }
}

}  // namespace
