#include <gtest/gtest.h>

#include <string>

#include "editor_test_support.h"
#include "services/services.h"

namespace {

class OptionsEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { StartLikeTheProgram(); }

  void Edit(const std::string& script) {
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
    script += std::string("text ") + c.Typed + "\nkey F10\n";
    // A refused value gets a message; the user then leaves with Escape.
    if (!c.Accepted) script += "wait-text Press ESC\nkey Esc\nkey Esc\n";
    Edit(script);
    if (!c.Accepted) {
      EXPECT_EQ(Options, before);
      EXPECT_TRUE(Drawn(c.Row == 3 ? "from 0:00 to 23:55" : "type a whole number from"));
      continue;
    }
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

}  // namespace
