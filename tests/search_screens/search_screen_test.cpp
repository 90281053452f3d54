#include "search/search_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "screen/choice_list.h"
#include "screen/panel.h"
#include "tests/support/program_state.h"
#include "tests/support/screen_log.h"

namespace {

TEST(PulseStep, RunsFromBlueToRedAndBackInCyclesOf125) {
  Pulse pulse;
  std::vector<int> levels;
  for (int i = 0; i < 250; ++i) {
    PulseStep(pulse);
    levels.push_back(pulse.Level);
  }
  EXPECT_EQ(levels[0], 1);
  EXPECT_EQ(levels[62], 63);  // step 63 reaches red and turns at once
  EXPECT_EQ(levels[63], 62);
  EXPECT_EQ(levels[124], 1);  // back at the bottom ...
  EXPECT_EQ(levels[125], 1);  // ... where the turn keeps level 1 for one more step
  EXPECT_EQ(levels[126], 2);
  for (int i = 0; i < 125; ++i) EXPECT_EQ(levels[i], levels[i + 125]) << i;
}

TEST(WholePercent, IsCutTowardZero) {
  struct Case {
    std::uint64_t Examined, Total;
    int Percent;
  };
  constexpr std::uint64_t MOST = 10485760000000000;  // 40 to the power 10
  const Case cases[] = {
      {0, 0, 0},
      {0, 1, 0},
      {1, 1, 100},
      {199, 200, 99},
      {200, 200, 100},
      {7, 100, 7},
      {1, 3, 33},
      {2, 3, 66},
      {1, 10000000000000000, 0},
      {53, 100, 53},
      {59, 200, 29},
      {118, 200, 59},
      {9999999999999999, 10000000000000000, 99},
      {MOST, MOST, 100},
      {MOST / 2, MOST, 50},
      {MOST - 1, MOST, 99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholePercent(c.Examined, c.Total), c.Percent) << c.Examined << "/" << c.Total;
  }
}

// Subjects of the given course counts whose courses never clash: course k of subject i meets
// on Monday from hour 7 + i, for k minutes times five.
void SetSchedule(const std::vector<int>& course_counts, int report_count) {
  ResetSharedValues();
  ClearSchedule();
  TheSchedule.Limits = {};
  SetDefaultOptions(Options);
  Options.ReportCount = static_cast<std::uint8_t>(report_count);
  TheSchedule.SubjectCount = static_cast<std::uint8_t>(course_counts.size());
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i) {
    Subject& s = TheSchedule.Subjects[i];
    s.Name.Assign("Subject");
    s.CourseCount = static_cast<std::uint8_t>(course_counts[i - 1]);
    for (int k = 1; k <= s.CourseCount; ++k) {
      s.Courses[k].Code.Assign("C" + std::to_string(i) + "-" + std::to_string(k));
      s.Courses[k].Slots[0] = {0, static_cast<TimeOfDay>((7 + i) * 100),
                               static_cast<TimeOfDay>((7 + i) * 100 + 5 * k)};
    }
  }
  MainMenu.Init();
  MainMenu.SetNormalColour(Colour::LIGHT_GREEN);
  MainMenu.SetCurrentColour(Colour::LIGHT_GREEN);
  UseProgramPanelStyle();
}

// The total is written in plain digits, however large; the bar runs one pixel per percent from
// x 170, in colour 4 up to the percentage and black beyond it up to x 270.
TEST(DrawSearchStatus, TotalPercentageAndBar) {
  struct Case {
    std::uint64_t Examined, Total;
    const char* TotalText;
    const char* PercentText;
    int Percent;
  };
  const Case cases[] = {
      {0, 24, "24", "000%", 0},
      {7, 100, "100", "  7%", 7},
      {53, 100, "100", " 53%", 53},
      {5242880000000000, 10485760000000000, "10485760000000000", " 50%", 50},
      {1, 1, "1", "100%", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.TotalText);
    SetSchedule({1}, 1);
    StartScript("");
    DrawSearchStatus(c.Examined, c.Total);
    EXPECT_TRUE(DrawnAt(80, 245, std::string("Total number of combinations: ") + c.TotalText));
    EXPECT_TRUE(DrawnAt(290, 260, c.PercentText));
    EXPECT_EQ(GetPixel(170, 263), 4);
    EXPECT_EQ(GetPixel(170 + c.Percent, 263), 4);
    if (c.Percent < 100) {
      EXPECT_EQ(GetPixel(171 + c.Percent, 263), 0);
      EXPECT_EQ(GetPixel(270, 263), 0);
    }
  }
}

TEST(RunSearch, OneCombinationBeepsAndShowsTheLastEntry) {
  SetSchedule({1}, 1);
  // Quit from the only (last) entry: Up wraps to "Quit", Up on the question moves to Yes.
  StartScript("wait-text best combination is:\nkey Up\nkey Enter\nkey Up\nkey Enter\n");
  EXPECT_EQ(RunSearch(), 1);
  EXPECT_TRUE(DrawnAt(80, 245, "Total number of combinations: 1"));
  EXPECT_TRUE(DrawnAt(290, 260, "000%"));
  EXPECT_TRUE(DrawnAt(290, 260, "100%"));
  EXPECT_GE(CountTexts("Re-start"), 1);
  const std::vector<int>& sounds = headless::SoundLog();
  ASSERT_GE(sounds.size(), 2u);
  EXPECT_EQ(sounds[0], 400);
  EXPECT_EQ(sounds[1], 0);
  // The raster and the bar are grey again once the search is over.
  EXPECT_EQ(GetPaletteEntry(2).Red, 40);
  EXPECT_EQ(GetPaletteEntry(4).Blue, 40);
}

TEST(RunSearch, FinalEntriesUntilReStart) {
  SetSchedule({3, 4, 2}, 3);
  // Continue on entries 1 and 2, then "Re-start" on entry 3, confirmed.
  StartScript(
      "wait-text The best combination is:\nkey Down\nkey Down\nkey Enter\n"
      "wait-text Second best\nkey Down\nkey Down\nkey Enter\n"
      "wait-text Third best\nkey Down\nkey Down\nkey Enter\nkey Up\nkey Enter\n");
  EXPECT_EQ(RunSearch(), 0);
  EXPECT_TRUE(DrawnAt(80, 245, "Total number of combinations: 24"));
  EXPECT_EQ(CountTexts("so far is:"), 0);
  EXPECT_TRUE(headless::ScriptDone());
}

TEST(RunSearch, AKeyShowsTheBestSoFarOnceAndTheSearchGoesOn) {
  struct Case {
    const char* What;
    const char* Key;
  };
  // An extended key is read whole: F1 interrupts once, not twice.
  const Case cases[] = {{"ordinary key", "key Space"}, {"extended key", "key F1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetSchedule({5, 5, 5}, 1);
    StartScript(std::string(c.Key) +
                "\nwait-text so far is:\nkey Down\nkey Down\nkey Enter\n"
                "wait-text best combination is:\nkey Up\nkey Enter\nkey Up\nkey Enter\n");
    EXPECT_EQ(RunSearch(), 1);
    EXPECT_EQ(CountTexts("The best combination so far is:"), 1);
    EXPECT_EQ(CountTexts("The best combination is:"), 1);
    // The search screen is drawn again after the interruption.
    EXPECT_EQ(CountTexts("Total number of combinations: 125"), 2);
  }
}

TEST(RunSearch, QuitSearchReturnsZeroAfterDrawingTheSearchScreenAgain) {
  SetSchedule({5, 5}, 2);
  StartScript("key x\nwait-text so far is:\nkey Up\nkey Enter\nkey Up\nkey Enter\n");
  EXPECT_EQ(RunSearch(), 0);
  EXPECT_EQ(CountTexts("Total number of combinations: 25"), 2);
  EXPECT_EQ(CountTexts("Second best"), 0);
  EXPECT_EQ(CountTexts("best combination is:"), 0);
}

// The limits leave courses out: the total counts the combinations of the kept ones, and a line
// under it says how many were left out. A limit that empties a subject leaves nothing to search:
// the first place comes at once and says which limits did it.
TEST(RunSearch, TheLimitsLeaveOutCoursesAndSaySo) {
  SetSchedule({3, 4, 2}, 1);
  // Subject 2 meets from 9:00: courses 3 and 4 (9:15 and 9:20) end after a busy 9:12.
  TheSchedule.Limits.Busy = {{DaySet{0b1}, 912, 1000}};
  StartScript("wait-text best combination is:\nkey Up\nkey Enter\nkey Up\nkey Enter\n");
  EXPECT_EQ(RunSearch(), 1);
  EXPECT_TRUE(DrawnAt(80, 245, "Total number of combinations: 12"));
  EXPECT_TRUE(DrawnAt(80, 275, "Your limits leave out 2 of 9 courses."));

  SetSchedule({3, 4, 2}, 1);
  TheSchedule.Subjects[2].Name.Assign("Physics");
  TheSchedule.Limits.NotAfter = 904;  // leaves out subjects 2 and 3
  StartScript("wait-text not found\nkey Up\nkey Enter\nkey Up\nkey Enter\n");
  EXPECT_EQ(RunSearch(), 1);
  // No search screen of 0 combinations at 0 %: the first place comes at once and says why.
  EXPECT_FALSE(Drawn("Total number of combinations"));
  EXPECT_FALSE(Drawn("Progress:"));
  EXPECT_TRUE(Drawn("No course of Physics meets your limits:"));
  EXPECT_TRUE(Drawn("9:04."));

  // Without limits there is no such line.
  SetSchedule({3, 4, 2}, 1);
  StartScript("wait-text best combination is:\nkey Up\nkey Enter\nkey Up\nkey Enter\n");
  RunSearch();
  EXPECT_FALSE(Drawn("Your limits"));
}

}  // namespace
