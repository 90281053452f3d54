#include <gtest/gtest.h>

#include <string>

#include "editor_test_support.h"
#include "model/shared_values.h"
#include "services/services.h"

namespace {

std::string Repeat(const std::string& line, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += line;
  return out;
}

class OptionsEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartLikeTheProgram();
    TheSchedule.Limits = {};
  }

  void Edit(const std::string& script) {
    // RunScript keeps the call's result in a variable, which cannot be void, so the lambda returns
    // a 0 that nobody reads.
    RunScript(script, [] {
      EditOptions();
      return 0;
    });
  }
};

TEST_F(OptionsEditorTest, ConfirmingStoresAllFive) {
  Edit(
      "text 5\nkey Tab\ntext 4\nkey Tab\nkey Space\nkey Tab\ntext 1:30\nkey Tab\ntext 3\n"
      "key F10\n");
  EXPECT_EQ(Options.ReportCount, 5);
  EXPECT_EQ(Options.WrongLengthHours, 4);
  EXPECT_EQ(Options.Mode, 1);
  EXPECT_EQ(Options.MaxBreak, 90);
  EXPECT_EQ(Options.DayLimit, 3);
}

TEST_F(OptionsEditorTest, EscapeKeepsEveryOption) {
  const char* scripts[] = {
      "text 5\nkey Down\nkey Space\nkey Esc",
      "text 9\nclick 500 306",  // the Cancel button
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    // The cases share one test, so the state is reset by hand before the snapshot is taken.
    SetUp();
    const SearchOptions before = Options;
    Edit(std::string(script) + "\n");
    EXPECT_EQ(Options, before);
  }
}

// A button counts when the press that began on it comes up on it, even after sliding off and
// back (a press at each place); a press that ends elsewhere does nothing.
TEST_F(OptionsEditorTest, AButtonCountsWhereThePressBeganAndEnded) {
  struct Case {
    const char* Script;
    int Stored;  // the number of combinations afterwards
  };
  const Case cases[] = {
      {"press 400 306\nrelease 520 306\nkey F10", 5},  // Done, up on Cancel
      {"press 520 306\nrelease 400 306\nkey Esc", 3},  // Cancel, up on Done
      {"press 400 306\npress 300 200\npress 410 310\nrelease 410 310", 5},
      {"press 520 306\npress 300 200\nrelease 300 200\nkey F10", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    SetUp();
    Edit(std::string("text 5\nwait 100\n") + c.Script + "\n");
    EXPECT_EQ(Options.ReportCount, c.Stored);
  }
}

TEST_F(OptionsEditorTest, EachValueStaysInItsRange) {
  struct Case {
    int Row;  // 0 report count, 1 class length, 3 max. break, 4 number of days
    const char* Typed;
    bool Accepted;
    int Stored;  // when accepted
  };
  // Breaks are typed as h:mm and stored in minutes: 3:20 and 320 both give 3 * 60 + 20 = 200.
  const Case cases[] = {
      {0, "1", true, 1},      {0, "10", true, 10},   {0, "0", false, 0},
      {0, "11", false, 0},    {0, "x", false, 0},    {0, "-1", false, 0},
      {1, "1", true, 1},      {1, "23", true, 23},   {1, "24", false, 0},
      {1, "0", false, 0},     {3, "0:00", true, 0},  {3, "23:55", true, 1435},
      {3, "3:20", true, 200}, {3, "320", true, 200}, {3, "23:56", false, 0},
      {3, "45", false, 0},    {3, "1:75", false, 0}, {4, "1", true, 1},
      {4, "7", true, 7},      {4, "8", false, 0},    {4, "0", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Row) + " " + c.Typed);
    SetUp();
    const SearchOptions before = Options;
    std::string script;
    for (int k = 0; k < c.Row; ++k) script += "key Down\n";
    // In the refused case the first Escape closes the message and the second leaves the editor.
    script += std::string("text ") + c.Typed + "\nkey F10\n";
    // A refused value gets a message; the user then leaves with Escape.
    if (!c.Accepted) script += "wait-text Press ESC\nkey Esc\nkey Esc\n";
    Edit(script);
    if (!c.Accepted) {
      EXPECT_EQ(Options, before);
      EXPECT_TRUE(Drawn(c.Row == 3 ? "from 0:00 to 23:55" : "type a whole number from"));
      continue;
    }
    // Mode has no case here but keeps its place, so that Row indexes the array directly.
    const int stored[] = {Options.ReportCount, Options.WrongLengthHours, Options.Mode,
                          Options.MaxBreak, Options.DayLimit};
    EXPECT_EQ(stored[c.Row], c.Stored);
  }
}

TEST_F(OptionsEditorTest, ShowsTheOptionsWithTheirLabels) {
  Options.MaxBreak = 185;
  Options.Mode = 1;
  Edit("key Esc\n");
  for (const char* text :
       {"Number of best combinations to report:", "Minimal potentially wrong class length:",
        "Mode:", "Max. break", "Number of days", "Min. breaks", "3:05"}) {
    EXPECT_TRUE(Drawn(text)) << text;
  }
}

// The second page: PgDn (or the "Limits" button) and PgUp (or "Options") go back and forth;
// the cells are in Tab order: busy rows of days, from, to; not before, not after; free days;
// lunch minutes, from, to.
TEST_F(OptionsEditorTest, TheLimitsPageStoresEveryLimit) {
  Edit(std::string("key PgDn\ntext MWF\nkey Tab\ntext 7\nkey Tab\ntext 830\nkey Tab\n") +
       "text tue\nkey Tab\ntext 18:00\nkey Tab\ntext 24\n" + Repeat("key Tab\n", 13) +
       "text 9:00\nkey Tab\ntext 17\nkey Tab\n"
       "text Fri\nkey Tab\ntext 30\nkey Tab\ntext 11:30\nkey Tab\ntext 13:30\n"
       "key PgUp\ntext 5\nkey F10\n");
  StudentLimits expected;
  expected.Busy = {{DaySet{0b10101}, 700, 830}, {DaySet{0b10}, 1800, 2400}};
  expected.NotBefore = 900;
  expected.NotAfter = 1700;
  expected.Free = DaySet{0b10000};
  expected.Lunch = LunchRule{1130, 1330, 30};
  EXPECT_EQ(TheSchedule.Limits, expected);
  EXPECT_EQ(Options.ReportCount, 5);
  // The typed days and times read back as the program writes them.
  EXPECT_TRUE(Drawn("Mon,Wed,Fri"));
  EXPECT_TRUE(Drawn("24:00"));
  EXPECT_TRUE(Drawn("Your limits: no class at these times"));
}

TEST_F(OptionsEditorTest, TheLimitsAreShownAndKeptWithTheMouseAndEscapeKeepsThemAll) {
  TheSchedule.Limits.Busy = {{DaySet{0b1111111}, 2200, 2400}};
  TheSchedule.Limits.Lunch = LunchRule{1200, 1300, 45};
  const StudentLimits before = TheSchedule.Limits;
  // The Limits button, the first busy row's end, the Options button, then Cancel.
  Edit("click 300 306\nclick 470 118\ntext 23\nclick 300 306\nclick 500 306\n");
  EXPECT_EQ(TheSchedule.Limits, before);
  for (const char* shown : {"Mo,Tu,We,Th,Fr,Sa,Su", "22:00", "24:00", "45", "12:00", "13:00"}) {
    EXPECT_TRUE(Drawn(shown)) << shown;
  }
  // Done on the limits page with nothing changed keeps them too; emptying every cell of the
  // lunch rule (Delete) removes it.
  Edit("key PgDn\nclick 420 300\n");
  EXPECT_EQ(TheSchedule.Limits, before);
  Edit("key PgDn\nkey Up\nkey Up\nkey Del\nkey Tab\nkey Del\nkey Tab\nkey Del\nkey F10\n");
  EXPECT_FALSE(TheSchedule.Limits.Lunch.has_value());
  EXPECT_EQ(TheSchedule.Limits.Busy, before.Busy);
}

TEST_F(OptionsEditorTest, BadLimitsAreExplainedAndTheTypingKept) {
  struct Case {
    const char* Typed;    // on the limits page, after PgDn
    const char* Message;  // a piece of it
    const char* Kept;     // still on the screen after the message
  };
  const Case cases[] = {
      {"text Tuesdays and\nkey Tab\n", "Busy time 1: type days such as Tue", "Tuesdays and"},
      {"key Tab\ntext 25:00\nkey Tab\n", "Busy time 1: type a time from 0:00 to 23:59", "25:00"},
      {"key Tab\nkey Tab\ntext 24:30\nkey Tab\n", "type a time from 0:00 to 24:00", "24:30"},
      {"text Tue\nkey Tab\ntext 22:00\nkey Tab\ntext 18:00\nkey F10\n",
       "Busy time 1: the end 18:00 is not after the start 22:00.", "22:00"},
      {"text Tue\nkey Tab\ntext 22:00\nkey F10\n",
       "Busy time 1: type its days, its start and its end", "Tue"},
      {"key Up\nkey Up\nkey Up\nkey Up\ntext 17:00\nkey Tab\ntext 9:00\nkey F10\n",
       "Not after 9:00 must be later than not before 17:00.", "17:00"},
      {"key Up\nkey Up\nkey Up\ntext Someday\nkey F10\n", "Free days: type days", "Someday"},
      {"key Up\nkey Up\ntext 45\nkey Tab\ntext 11:30\nkey Tab\ntext 12:00\nkey F10\n",
       "Lunch: 45 minutes do not fit in 11:30-12:00", "45"},
      {"key Up\nkey Up\ntext 0\nkey Tab\n", "Lunch: type the minutes as a whole number", "0"},
      {"key Up\nkey Up\ntext 30\nkey F10\n", "Lunch: type the minutes and the window's start",
       "30"},
      // Done on the first page checks the limits page as well and shows it.
      {"text Tue\nkey PgUp\nkey F10\n", "Busy time 1: type its days, its start", "Tue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    SetUp();
    const SearchOptions options = Options;
    Edit(std::string("key PgDn\n") + c.Typed + "wait-text Press ESC\nkey Esc\nkey Esc\n");
    EXPECT_TRUE(Drawn(c.Message));
    EXPECT_TRUE(Drawn(c.Kept));
    EXPECT_FALSE(TheSchedule.Limits.Any());
    EXPECT_EQ(Options, options);
  }
}

// Every cell's hint on both pages (Tab visits each in turn) keeps the labels' margin.
TEST_F(OptionsEditorTest, EveryTextKeepsTheMarginInsideTheBevels) {
  Edit(Repeat("key Tab\n", 7) + "key PgDn\n" + Repeat("key Tab\n", 26) + "key Esc\n");
  EXPECT_TRUE(Drawn("Lunch: this many minutes"));
  ExpectTextsKeepTheMarginOfTheLabels();
}

TEST_F(OptionsEditorTest, BusyTimesBeyondTheSixRowsAreKept) {
  for (int b = 0; b < 8; ++b) {
    TheSchedule.Limits.Busy.push_back({DaySet{0b1}, static_cast<TimeOfDay>(800 + 100 * b),
                                       static_cast<TimeOfDay>(830 + 100 * b)});
  }
  const StudentLimits before = TheSchedule.Limits;
  // The first row emptied: the other rows and the two beyond them stay, in order.
  Edit("key PgDn\nkey Del\nkey Tab\nkey Del\nkey Tab\nkey Del\nkey F10\n");
  EXPECT_TRUE(Drawn("and 2 more busy times from the file, kept as they are"));
  ASSERT_EQ(TheSchedule.Limits.Busy.size(), 7u);
  EXPECT_EQ(TheSchedule.Limits.Busy[0], before.Busy[1]);
  EXPECT_EQ(TheSchedule.Limits.Busy[6], before.Busy[7]);
}

}  // namespace
