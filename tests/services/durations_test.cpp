#include "services/durations.h"

#include <gtest/gtest.h>

#include <utility>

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

// One hour is singular; a count past 16 bits is shown by its low 16 bits, as the screens do.
TEST(DurationsTest, DurationLineSaysHoursAndMinutes) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "Break: 0 hours 0 minutes."},   {14, "Break: 1 hour 10 minutes."},
      {25, "Break: 2 hours 5 minutes."},  {65536 + 12, "Break: 1 hour 0 minutes."},
      {-1, "Break: 0 hours -5 minutes."},
  };
  for (const auto& [steps, line] : cases) EXPECT_EQ(DurationLine("Break: ", steps), line) << steps;
}

}  // namespace
