/*
 * Checks how typed text becomes a time of day and how times and lengths are written out. A time is
 * held as hours * 100 + minutes, so 905 means 9:05, and lengths are plain minutes.
 */
#include "services/time_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeTextTest, ParsesTheWaysTimesAreTyped) {
  struct Case {
    const char* Text;
    bool MidnightEnd;
    TimeEntry Kind;
    TimeOfDay Time;
  };
  // Without a separator the last two digits are the minutes, and a single digit is a full hour:
  // 900 and 9 both give 9:00, while 975 fails on its 75 minutes. 24:00 is accepted only where
  // MidnightEnd is set.
  const Case cases[] = {
      {"9:00", false, TimeEntry::Valid, 900},     {"09:00", false, TimeEntry::Valid, 900},
      {"900", false, TimeEntry::Valid, 900},      {"0900", false, TimeEntry::Valid, 900},
      {"9", false, TimeEntry::Valid, 900},        {"9.30", false, TimeEntry::Valid, 930},
      {" 13:05 ", false, TimeEntry::Valid, 1305}, {"0:00", false, TimeEntry::Valid, 0},
      {"23:59", false, TimeEntry::Valid, 2359},   {"1415", false, TimeEntry::Valid, 1415},
      {"", false, TimeEntry::Empty, 0},           {"     ", false, TimeEntry::Empty, 0},
      {"24:00", true, TimeEntry::Valid, 2400},    {"24:00", false, TimeEntry::Invalid, 0},
      {"24:01", true, TimeEntry::Invalid, 0},     {"25:10", true, TimeEntry::Invalid, 0},
      {"9:75", false, TimeEntry::Invalid, 0},     {"975", false, TimeEntry::Invalid, 0},
      {"9:5", false, TimeEntry::Invalid, 0},      {"9:005", false, TimeEntry::Invalid, 0},
      {":30", false, TimeEntry::Invalid, 0},      {"ab", false, TimeEntry::Invalid, 0},
      {"9:0a", false, TimeEntry::Invalid, 0},     {"9 00", false, TimeEntry::Invalid, 0},
      {"-9:00", false, TimeEntry::Invalid, 0},    {"12345", false, TimeEntry::Invalid, 0},
      {"123:00", false, TimeEntry::Invalid, 0},
  };
  for (const Case& c : cases) {
    const ParsedTime p = ParseTimeText(c.Text, c.MidnightEnd);
    EXPECT_EQ(p.Kind, c.Kind) << '"' << c.Text << '"';
    // The time is compared for valid entries only; the zeros in the other rows are fillers.
    if (c.Kind == TimeEntry::Valid) {
      EXPECT_EQ(p.Time, c.Time) << '"' << c.Text << '"';
    }
  }
}

TEST(TimeTextTest, WritesTimesAndLengths) {
  EXPECT_EQ(TimeText(905), "9:05");
  EXPECT_EQ(TimeText(1330), "13:30");
  EXPECT_EQ(TimeText(0), "0:00");
  EXPECT_EQ(MinutesText(50), "50 min");
  EXPECT_EQ(MinutesText(75), "1 h 15 min");
  EXPECT_EQ(MinutesText(180), "3 h");
  // From 9:50 to 10:15 is 25 minutes, where subtracting the two numbers would give 65.
  EXPECT_EQ(MinutesBetween(950, 1015), 25);
}

}  // namespace
