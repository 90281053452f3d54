/*
 * Checks the parsers that turn the text of a catalogue's fields into class times, day sets and
 * lengths in minutes. Most tests run a table of texts against optional results, where an empty
 * optional means the text must be refused. The parsers of times also set an int that tells which
 * part was at fault, and one test pins its values from 0 to 3. A start with an end, a range in one
 * text, and a start with a length all yield the same ClassTimes.
 */
#include "services/catalog_times.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(CatalogTimesTest, ReadsEveryFormOfAClassTime) {
  struct Case {
    const char* Start;
    const char* End;
    // Times are numbers of the form hour * 100 + minute, so 10:15 is 1015 and differences between
    // them are not minutes. Midnight is 0 as a start and 2400 as an end. An empty From means the
    // pair is refused.
    std::optional<TimeOfDay> From, To;
  };
  // With one suffix for two times, "1:00" to "2:15 PM" starts at 1300, but "11:00" to "12:15 PM"
  // starts at 1100, because 2300 would come after the end.
  const Case cases[] = {
      {"9:00", "9:50", 900, 950},
      {"09:00", "10:15", 900, 1015},
      {"0900", "1015", 900, 1015},
      {"900", "1015", 900, 1015},
      {"9.00", "10.15", 900, 1015},
      {"9:00 AM", "9:50 AM", 900, 950},
      {"2:30pm", "3:45PM", 1430, 1545},
      {"9am", "10 a.m.", 900, 1000},
      {"0900A", "1015A", 900, 1015},
      {"9:00:00 AM", "9:50:00 AM", 900, 950},  // as spreadsheets write times
      {"13:30:00", "14:45:00", 1330, 1445},
      {"9:00:00.000000AM", "9:50:00.000000AM", 900, 950},  // as databases write them
      {"09.00.00", "09.50.00.000000", 900, 950},
      {"1899-12-30 09:00:00", "1899-12-30 09:50:00", 900, 950},  // a time saved with a day
      {"12/30/1899 1:00 PM", "12/30/1899 1:50 PM", 1300, 1350},
      {"11:00 AM", "12:00 PM", 1100, 1200},  // to noon
      {"12:00 PM", "1:15 PM", 1200, 1315},   // from noon
      {"noon", "1:00 pm", 1200, 1300},
      {"12:00 AM", "1:00 AM", 0, 100},       // from midnight
      {"10:00 PM", "12:00 AM", 2200, 2400},  // to midnight
      {"22:00", "24:00", 2200, 2400},
      {"10:00 pm", "midnight", 2200, 2400},
      // One suffix for both, in the half that keeps the start before the end.
      {"9:00", "10:15 AM", 900, 1015},
      {"1:00", "2:15 PM", 1300, 1415},
      {"11:00", "12:15 PM", 1100, 1215},
      {"11:30 AM", "1:00", 1130, 1300},
      {"13:00", "2:15 PM", 1300, 1415},
      // Refused: not times, or not in order.
      {"9:60", "10:00", std::nullopt, std::nullopt},
      {"24:00", "24:00", std::nullopt, std::nullopt},
      {"13:00 PM", "14:00", std::nullopt, std::nullopt},
      {"0:30 AM", "1:00 AM", std::nullopt, std::nullopt},
      {"9:00", "25:00", std::nullopt, std::nullopt},
      {"10:00", "9:00", std::nullopt, std::nullopt},
      {"9:00", "9:00", std::nullopt, std::nullopt},
      {"11:00", "1:15", std::nullopt, std::nullopt},  // 12-hour without a suffix
      {"nine", "ten", std::nullopt, std::nullopt},
      {"9:00:30", "10:00", std::nullopt, std::nullopt},
      {"9:00:00.5", "10:00", std::nullopt, std::nullopt},
      {"2025-01-06", "2025-04-30", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    int which = -1;
    const std::optional<ClassTimes> times = ParseClassTimes(c.Start, c.End, which);
    ASSERT_EQ(times.has_value(), c.From.has_value()) << c.Start << " " << c.End;
    // The line above has shown that both sides are empty here, so a refused pair has nothing left
    // to compare.
    if (!times) continue;
    EXPECT_EQ(times->Start, *c.From) << c.Start;
    EXPECT_EQ(times->Finish, *c.To) << c.End;
  }
}

TEST(CatalogTimesTest, SaysWhichTimeIsAtFault) {
  // The codes are 0 for the start, 1 for the end, 2 for two good times in the wrong order and 3
  // for a text that is not a range.
  int which = -1;
  ParseClassTimes("9:75", "10:00", which);
  EXPECT_EQ(which, 0);
  ParseClassTimes("9:00", "x", which);
  EXPECT_EQ(which, 1);
  ParseClassTimes("10:00", "9:00", which);
  EXPECT_EQ(which, 2);
  EXPECT_FALSE(ParseClassTimeRange("9:00", which).has_value());
  EXPECT_EQ(which, 3);
  // The dash makes this a range, so the fault is that of its end, 1, and no longer 3.
  EXPECT_FALSE(ParseClassTimeRange("9:00-ten", which).has_value());
  EXPECT_EQ(which, 1);
}

TEST(CatalogTimesTest, ReadsARangeWithAnyDash) {
  // The en dash literal is cut before "10:15" because the digits would otherwise be read as part
  // of the hex escape.
  for (const char* text :
       {"9:00-10:15", "9:00 - 10:15",
        "9:00\xE2\x80\x93"
        "10:15",
        "9:00 \xE2\x80\x94 10:15", "9:00 to 10:15", "9:00-10:15 AM", "0900-1015"}) {
    int which = -1;
    const std::optional<ClassTimes> times = ParseClassTimeRange(text, which);
    ASSERT_TRUE(times.has_value()) << text;
    EXPECT_EQ(times->Start, 900) << text;
    EXPECT_EQ(times->Finish, 1015) << text;
  }
}

TEST(CatalogTimesTest, ReadsAWeekOfOnePlaceADay) {
  struct Case {
    const char* Text;
    std::optional<DaySet> Days;  // bit 0 Monday
  };
  // The place decides the day, so in "-tWt-sS" the first t is Tuesday and the second Thursday,
  // giving bits 1, 2, 3, 5 and 6. "W-M----" is refused for letters in the wrong places, and
  // "-T-R--" has six places where five or seven are accepted.
  const Case cases[] = {
      {"M-W-F--", DaySet{0b0010101}}, {"-T-R---", DaySet{0b0001010}},
      {"MTWRF--", DaySet{0b0011111}}, {"-tWt-sS", DaySet{0b1101110}},
      {"__W__", DaySet{0b0000100}},   {"M.W.F", DaySet{0b0010101}},
      {"-------", std::nullopt},      {"MTWRFSU", std::nullopt},  // a list of days, not a mask
      {"M-W-F", DaySet{0b0010101}},   {"W-M----", std::nullopt},
      {"M-F", std::nullopt},          {"-T-R--", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadDayMask(c.Text), c.Days) << c.Text;
}

TEST(CatalogTimesTest, ReadsAClassLength) {
  struct Case {
    const char* Text;
    LengthUnit Unit;
    std::optional<int> Minutes;
  };
  // Without a unit the size of the number decides: 90 is minutes, 2 is hours. A unit given by the
  // caller settles it, so 20 in hours is 1200 minutes.
  const Case cases[] = {
      {"90", LengthUnit::Either, 90},
      {"2", LengthUnit::Either, 120},
      {"1.5", LengthUnit::Either, 90},
      {"90 min", LengthUnit::Either, 90},
      {"2 hrs", LengthUnit::Either, 120},
      {"1.5 h", LengthUnit::Either, 90},
      {"3 Hours", LengthUnit::Either, 180},
      {"1:30", LengthUnit::Either, 90},
      {"01:30:00", LengthUnit::Either, 90},
      {"1h30", LengthUnit::Either, 90},
      {"5", LengthUnit::Minutes, 5},
      {"20", LengthUnit::Hours, 1200},
      {"0", LengthUnit::Either, std::nullopt},
      {"1.25 min", LengthUnit::Either, std::nullopt},
      {"two", LengthUnit::Either, std::nullopt},
      {"1:75", LengthUnit::Either, std::nullopt},
      {"25 h", LengthUnit::Either, std::nullopt},
      {"", LengthUnit::Either, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseClassLength(c.Text, c.Unit), c.Minutes) << c.Text;
  int which = -1;
  // Two hours from 23:00 would end past midnight, which counts as an end out of order; from 10:00
  // PM they end exactly at 2400, which is allowed.
  EXPECT_FALSE(ParseClassStartAndLength("23:00", "2 h", LengthUnit::Either, which).has_value());
  EXPECT_EQ(which, 2);
  const std::optional<ClassTimes> late =
      ParseClassStartAndLength("10:00 PM", "2 h", LengthUnit::Either, which);
  ASSERT_TRUE(late.has_value());
  EXPECT_EQ(late->Finish, 2400);
}

TEST(CatalogTimesTest, KnowsTheWordsForNoTime) {
  for (const char* text : {"", "  ", "TBA", "tbd", "T.B.A.", "ARR", "Arranged", "Online", "N/A",
                           "-", "--", "To be announced", "Async"}) {
    EXPECT_TRUE(MeansNoTime(text)) << text;
  }
  // "Mx" must not pass for a missing time, or a mistyped day would be left out quietly instead of
  // being reported.
  for (const char* text : {"M", "MWF", "9:00", "Mx", "Monday"})
    EXPECT_FALSE(MeansNoTime(text)) << text;
}

}  // namespace
