#include "model/term_dates.h"

#include <gtest/gtest.h>

namespace {

TEST(TermDatesTest, DatesAreReadExactlyAndOnlyWhenTheyExist) {
  struct Case {
    const char* text;
    std::optional<CalendarDate> date;
  };
  // 2000 is a leap year because 400 divides it; 1900 is not. The years 9999 and 1899 are refused
  // for their range, although the dates exist.
  const Case CASES[] = {
      {"2026-09-07", CalendarDate{2026, 9, 7}},
      {"2024-02-29", CalendarDate{2024, 2, 29}},
      {"2000-02-29", CalendarDate{2000, 2, 29}},
      {"1900-02-29", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-00-10", std::nullopt},
      {"2026-01-00", std::nullopt},
      {"2026-9-07", std::nullopt},
      {"2026-09-07 ", std::nullopt},
      {"+026-09-07", std::nullopt},
      {"2026/09/07", std::nullopt},
      {"9999-01-01", std::nullopt},
      {"1899-12-31", std::nullopt},
  };
  for (const Case& c : CASES) {
    EXPECT_EQ(ParseIsoDate(c.text), c.date) << c.text;
    if (c.date) {
      EXPECT_EQ(IsoDateText(*c.date), c.text);
    }
  }
}

TEST(TermDatesTest, WeekdaysAndTheComingMonday) {
  // Weekdays run from 0 for Monday to 6 for Sunday. A Monday is its own coming Monday, while
  // Tuesday 2026-12-29 moves six days on, into the next year.
  EXPECT_EQ(WeekdayOf({2026, 9, 7}), 0);    // a Monday
  EXPECT_EQ(WeekdayOf({2026, 12, 27}), 6);  // a Sunday
  EXPECT_EQ(WeekdayOf({2000, 3, 1}), 2);
  EXPECT_EQ(ComingMonday({2026, 9, 7}), (CalendarDate{2026, 9, 7}));
  EXPECT_EQ(ComingMonday({2026, 9, 8}), (CalendarDate{2026, 9, 14}));
  EXPECT_EQ(ComingMonday({2026, 12, 27}), (CalendarDate{2026, 12, 28}));
  EXPECT_EQ(ComingMonday({2026, 12, 29}), (CalendarDate{2027, 1, 4}));
  // 2028 is a leap year, so three days on pass through the 28th and 29th.
  EXPECT_EQ(AddDays({2028, 2, 27}, 3), (CalendarDate{2028, 3, 1}));
  EXPECT_EQ(AddDays({2026, 9, 7}, -7), (CalendarDate{2026, 8, 31}));
}

// A term's weeks run Monday to Sunday from the week of its first day; the last must end by
// 9999-12-31 (a Friday).
TEST(TermDatesTest, ATermEndsWithTheSundayOfItsLastWeek) {
  struct Case {
    CalendarDate start;
    int weeks;
    CalendarDate last;
    bool in_time;
  };
  const Case CASES[] = {
      {{2026, 9, 7}, 1, {2026, 9, 13}, true},      // a Monday
      {{2026, 9, 13}, 1, {2026, 9, 13}, true},     // a Sunday: its week began on the Monday
      {{2027, 1, 13}, 2, {2027, 1, 24}, true},     // a Wednesday
      {{9998, 12, 31}, 52, {9999, 12, 26}, true},  // the latest that fits
      {{9998, 12, 31}, 53, {10000, 1, 2}, false},  // its Saturday and Sunday in 10000
      {{9998, 12, 31}, 60, {10000, 2, 20}, false},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(IsoDateText(c.start) + " " + std::to_string(c.weeks));
    EXPECT_EQ(TermLastDay(c.start, c.weeks), c.last);
    EXPECT_EQ(TermEndsInTime(c.start, c.weeks), c.in_time);
  }
}

}  // namespace
