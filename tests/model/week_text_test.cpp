#include "model/week_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
  };
  for (const Case& c : cases) {
    const std::optional<DaySet> days = ParseDaySet(c.Text);
    ASSERT_TRUE(days.has_value()) << c.Text;
    EXPECT_EQ(days->Bits, c.Expected.Bits) << c.Text;
  }
}

TEST(WeekTextTest, RefusesWhatIsNotADayList) {
  for (const char* text : {"", "  ", ",", "TBA", "Mon-Wed", "Monx", "X", "Online", "1", "Mond"}) {
    EXPECT_FALSE(ParseDaySet(text).has_value()) << text;
  }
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
