#include "flow/change_menu.h"

#include "flow_fixture.h"

namespace {

using ChangeMenuTest = FlowTest;

TEST_F(ChangeMenuTest, OptionsSummaryShowsTheLabelsOfTheMode) {
  struct Case {
    int Mode, MaxBreak, DayLimit, ReportCount;
    const char* ModeLabel;
    const char* ValueLabel;
    const char* Value;
    const char* Count;
  };
  const Case cases[] = {
      {0, 200, 4, 3, "Min. days", "Max. break", "  3 h.   20 m.", " 3"},
      {0, 180, 4, 10, "Min. days", "Max. break", "  3 h.   00 m.", "10"},
      {0, 45, 4, 1, "Min. days", "Max. break", " 00 h.   45 m.", " 1"},
      {1, 200, 4, 3, "Min. breaks", "Number of days", "  4", " 3"},
      {2, 200, 7, 3, "Min. breaks", "Number of days", "  7", " 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value);
    SetSubjects({1});
    Options.Mode = static_cast<std::uint8_t>(c.Mode);
    Options.MaxBreak = static_cast<std::int16_t>(c.MaxBreak);
    Options.DayLimit = static_cast<std::uint8_t>(c.DayLimit);
    Options.ReportCount = static_cast<std::uint8_t>(c.ReportCount);
    Start("");
    DrawOptionsSummary();
    EXPECT_TRUE(DrawnAt(372, 196, "Options"));
    EXPECT_TRUE(DrawnAt(260, 247, c.Count));
    EXPECT_TRUE(DrawnAt(260, 292, " 3"));
    EXPECT_TRUE(DrawnAt(260, 337, c.ModeLabel));
    EXPECT_TRUE(DrawnAt(465, 320, c.ValueLabel));
    EXPECT_TRUE(DrawnAt(460, 337, c.Value));
    // The shared style is as the driver set it again.
    EXPECT_EQ(SharedPanelStyle.BevelWidth, 5);
    EXPECT_EQ(SharedPanelStyle.Raised, 1);
  }
}

TEST_F(ChangeMenuTest, ReopensOnTheItemChosenLast) {
  SetSubjects({1});
  // Quit answered No reopens on Quit, so Enter asks again; then Yes.
  Start("key Up\nkey Enter\nkey Enter\nkey Enter\nkey Up\nkey Enter\n");
  ChangeMenu();
  EXPECT_EQ(MenuChoice, MENU_QUIT);
  EXPECT_EQ(CountTexts("Do you want to change anything ?"), 2);
  EXPECT_EQ(SharedTextField.AskQuit, 1);

  // "Delete subject" cancelled in its chooser reopens on "Delete subject"; Escape in the menu
  // itself does nothing; four steps down lead to "Continue".
  SetSubjects({1});
  Start(
      "key Down x5\nkey Enter\nkey Esc\nkey Enter\nkey Esc\nkey Esc\n"
      "key Down x4\nkey Enter\n");
  ChangeMenu();
  EXPECT_EQ(MenuChoice, MENU_CONTINUE);
  EXPECT_EQ(CountTexts("Choose subject to delete:"), 2);
  EXPECT_EQ(TheSchedule.SubjectCount, 1);
}

TEST_F(ChangeMenuTest, EscapeInAnEntryCancelsWithoutAskingQuit) {
  SetSubjects({1, 1});
  SetName(1, "Algebra");
  // Rename subject 1, type over it, then Escape: no "Quit?" and the old name stays.
  Start("key Enter\nkey Enter\ntext Geometry\nkey Esc\nkey Down x9\nkey Enter\n");
  ChangeMenu();
  EXPECT_EQ(MenuChoice, MENU_CONTINUE);
  EXPECT_EQ(Trimmed(TheSchedule.Subjects[1].Name.Str()), "Algebra");
  EXPECT_EQ(CountTexts("Quit?"), 0);
}

}  // namespace
