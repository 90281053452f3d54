#include "model/week_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/limits.h"

namespace {

DaySet Days(std::initializer_list<int> days) {
  DaySet set;
  for (const int d : days) set.Add(d);
  return set;
}

TEST(WeekTextTest, ReadsEveryFormOfADayList) {
  struct Case {
    const char* Text;
    DaySet Expected;
  };
  const Case cases[] = {
      {"Monday", Days({0})},
      {"mon", Days({0})},
      {"Mo", Days({0})},
      {"M", Days({0})},
      {"R", Days({3})},
      {"U", Days({6})},
      {"S", Days({5})},
      {"Su", Days({6})},
      {"Tues", Days({1})},
      {"Thurs", Days({3})},
      {"MWF", Days({0, 2, 4})},
      {"TuTh", Days({1, 3})},
      {"TTh", Days({1, 3})},
      {"MTh", Days({0, 3})},
      {"MTWRF", Days({0, 1, 2, 3, 4})},
      {"Mon/Wed", Days({0, 2})},
      {"Mon, Wed", Days({0, 2})},
      {"Mo We", Days({0, 2})},
      {"SaSu", Days({5, 6})},
      {"tue & THU", Days({1, 3})},
      {" Fri ", Days({4})},
      {"WEDNESDAY", Days({2})},
      {"Mon,Mon", Days({0})},
      {"Sat,Sun", Days({5, 6})},
      {"Weds", Days({2})},
      {"Mon, Weds, Fri", Days({0, 2, 4})},
      {"MTWTF", Days({0, 1, 2, 3, 4})},
      {"M T W T F S S", Days({0, 1, 2, 3, 4, 5, 6})},
      {"TT", Days({1, 3})},
      {"WT", Days({2, 3})},
      {"FT", Days({1, 4})},  // out of the week's order, T is Tuesday
      {"Tuesdays", Days({1})},
      {"Thursdays, Sundays", Days({3, 6})},
      // One letter a day in the week's order, against the two-letter names within it.
      {"MTWRFSU", Days({0, 1, 2, 3, 4, 5, 6})},
      {"mtwrfsu", Days({0, 1, 2, 3, 4, 5, 6})},
      {"RSU", Days({3, 5, 6})},
      {"FSU", Days({4, 5, 6})},
      {"MTWTFSS", Days({0, 1, 2, 3, 4, 5, 6})},
      {"SU", Days({6})},
      {"TU", Days({1})},
      {"FR", Days({4})},
      {"FSu", Days({4, 6})},  // a capital and a small letter write a name
      {"MTu", Days({0, 1})},
      {"MTWRFSu", Days({0, 1, 2, 3, 4, 6})},
      {"MTUWTHF", Days({0, 1, 2, 3, 4})},  // out of order by one letter a day: names
      {"TUTH", Days({1, 3})},
      {"SSU", Days({5, 6})},
      // After a name, a day starts with a capital.
      {"ThF", Days({3, 4})},
      {"MWThF", Days({0, 2, 3, 4})},
      {"SatU", Days({5, 6})},
      // Dashes: two days are a range, more a list.
      {"M-F", Days({0, 1, 2, 3, 4})},
      {"Mon - Fri", Days({0, 1, 2, 3, 4})},
      {"Sat-Sun", Days({5, 6})},
      {"Tu-Th", Days({1, 2, 3})},
      {"M-W-F", Days({0, 2, 4})},
      {"Mon-Wed, Fri", Days({0, 1, 2, 4})},
      {"M-T", Days({0, 1})},
  };
  for (const Case& c : cases) {
    const std::optional<DaySet> days = ParseDaySet(c.Text);
    ASSERT_TRUE(days.has_value()) << c.Text;
    EXPECT_EQ(days->Bits, c.Expected.Bits) << c.Text;
  }
}

TEST(WeekTextTest, RefusesWhatIsNotADayList) {
  for (const char* text : {"", "  ", ",", "TBA", "Monx", "X", "Online", "1", "Mond", "-", "F-M",
                           "Mon-Mon", "M-", "-F", "M--F", "MW-F", "M-W-", "M-WF-F", "Sun-Mon",
                           // A small letter after a name is a slip, not another day.
                           "Tuu", "Satu", "Mons", "Fris", "Wedu"}) {
    EXPECT_FALSE(ParseDaySet(text).has_value()) << text;
  }
}

// A range that holds days between its ends is told apart, for readers that say how they read it.
TEST(WeekTextTest, TellsARangeOfMoreThanItsEnds) {
  for (const auto& [text, range] : std::vector<std::pair<const char*, bool>>{{"M-F", true},
                                                                             {"Tu-Th", true},
                                                                             {"M-T", false},
                                                                             {"Sa-Su", false},
                                                                             {"M-W-F", false},
                                                                             {"MWF", false},
                                                                             {"Fri, M-W", true}}) {
    const std::optional<DayListReading> reading = ReadDayList(text);
    ASSERT_TRUE(reading.has_value()) << text;
    EXPECT_EQ(reading->Range, range) << text;
  }
}

// The limits read their days with the same reader: ranges in a busy time and in free days.
TEST(WeekTextTest, TheLimitsReadRangesToo) {
  std::string error;
  const std::optional<BusyTime> busy = ParseBusyText("M-F 8:00-9:00", error);
  ASSERT_TRUE(busy.has_value()) << error;
  EXPECT_EQ(busy->Days, Days({0, 1, 2, 3, 4}));
  const std::optional<BusyTime> weekend = ParseBusyText("Sat - Sun 8:00-9:00", error);
  ASSERT_TRUE(weekend.has_value()) << error;
  EXPECT_EQ(weekend->Days, Days({5, 6}));
  EXPECT_FALSE(ParseBusyText("F-M 8:00-9:00", error).has_value());
}

TEST(WeekTextTest, WritesDaysThatReadBack) {
  EXPECT_EQ(DaySetText(Days({0, 2, 4})), "Mon,Wed,Fri");
  EXPECT_EQ(DaySetText(Days({6})), "Sun");
  EXPECT_EQ(DaySetText(DaySet{}), "");
  for (unsigned bits = 1; bits <= DaySet::ALL_DAYS; ++bits) {
    const DaySet days{static_cast<std::uint8_t>(bits)};
    EXPECT_EQ(ParseDaySet(DaySetText(days)), days) << bits;
  }
}

TEST(WeekTextTest, ReadsClockTimesStrictly) {
  struct Case {
    const char* Text;
    bool MidnightEnd;
    std::optional<TimeOfDay> Expected;
  };
  const Case cases[] = {
      {"9:00", false, 900},
      {"09:05", false, 905},
      {"0:00", false, 0},
      {"23:59", false, 2359},
      {"24:00", true, 2400},
      {"24:00", false, std::nullopt},
      {"24:01", true, std::nullopt},
      {"25:00", true, std::nullopt},
      {"9:60", false, std::nullopt},
      {"900", false, std::nullopt},
      {"9:0", false, std::nullopt},
      {" 9:00", false, std::nullopt},
      {"123:00", false, std::nullopt},
      {"", false, std::nullopt},
      {"9:0a", false, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseClockText(c.Text, c.MidnightEnd), c.Expected) << c.Text;
}

}  // namespace
