#include "search/result_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/shared_values.h"
#include "platform/colours.h"
#include "platform/file_transfer.h"
#include "platform/graph.h"
#include "screen/face_picture.h"
#include "screen/panel.h"
#include "tests/support/program_state.h"
#include "tests/support/screen_log.h"

namespace {

// Ten subjects with blank-padded names and two courses each.
void SetTenSubjects() {
  ResetSharedValues();
  ClearSchedule();
  TheSchedule.SubjectCount = 10;
  for (int i = 1; i <= 10; ++i) {
    Subject& s = TheSchedule.Subjects[i];
    const std::string name = "Subject " + std::to_string(i);
    // Name cells count from 1 and the string from 0, hence k - 1. "Subject 10" fills cells 1 to
    // 10; the rest stay as ClearSchedule left them.
    for (int k = 1; k <= static_cast<int>(name.size()); ++k) s.Name[k] = name[k - 1];
    s.CourseCount = 2;
    s.Courses[1].Code.Assign("S" + std::to_string(i) + "-A");
    s.Courses[2].Code.Assign("S" + std::to_string(i) + "-B");
  }
  UseProgramPanelStyle();
}

// Score of a ranking entry that holds no combination; the checks below recognise it by TotalBreak
// alone.
constexpr ComboScore EMPTY_SCORE = {NO_RESULT_BREAK, NO_RESULT_LONGEST, NO_RESULT_DAYS};

TEST(ResultMenu, TitlesItemsAndAnswers) {
  struct Case {
    const char* What;
    ComboScore Score;
    ShowMode Mode;
    int Position;
    const char* Script;
    const char* Title;
    std::vector<const char*> Items;
    int Result;
  };
  // Result is 1 only when quitting is confirmed; continuing and re-starting give 0. Up on the
  // first item wraps to the last, and the question opens on No, so Up then Enter means Yes. In the
  // re-start case the second Enter answers No and the third chooses "Re-start" again, so the menu
  // must come back with that item still selected. An empty entry lacks "Print schedule", so one
  // Down reaches what otherwise takes two.
  const Case cases[] = {
      {"first final entry, quit confirmed",
       {14, 24, 3},
       SHOW_NEXT,
       1,
       "key Up\nkey Enter\nkey Up\nkey Enter\n",
       "The best combination is:",
       {"Save data", "Print schedule", "Continue", "Quit"},
       1},
      {"continue needs no question",
       {0, 0, 0},
       SHOW_NEXT,
       2,
       "key Down\nkey Down\nkey Enter\n",
       "Second best combination is:",
       {"Save data", "Print schedule", "Continue", "Quit"},
       0},
      {"re-start asks first; No shows the menu again",
       {1, 1, 1},
       SHOW_LAST,
       3,
       "key Down\nkey Down\nkey Enter\nkey Enter\nkey Enter\nkey Up\nkey Enter\n",
       "Third best combination is:",
       {"Re-start"},
       0},
      {"interrupted search",
       {0, 0, 1},
       SHOW_SO_FAR,
       2,
       "key Up\nkey Enter\nkey Up\nkey Enter\n",
       "Second best combination so far is:",
       {"Continue", "Quit search"},
       1},
      {"empty entry has no print item",
       EMPTY_SCORE,
       SHOW_LAST,
       3,
       "key Down\nkey Enter\nkey Up\nkey Enter\n",
       "Third best combination: not found.",
       {"Save data", "Re-start", "Quit"},
       0},
      {"empty entry while searching",
       EMPTY_SCORE,
       SHOW_SO_FAR,
       10,
       "key Down\nkey Enter\n",
       "Tenth best combination: not found.",
       {"Continue", "Quit search"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetTenSubjects();
    StartScript(c.Script);
    ChoiceVector choice;
    ResetChoices(choice);
    const std::uint8_t result =
        ResultMenu(c.Score, choice, c.Mode, static_cast<std::uint8_t>(c.Position));
    EXPECT_EQ(result, c.Result);
    // At least once, not exactly once: the menu can be drawn again, as after the answer No.
    EXPECT_GE(CountTexts(c.Title), 1);
    for (const char* item : c.Items) EXPECT_GE(CountTexts(item), 1) << item;
    if (c.Score.TotalBreak == NO_RESULT_BREAK) {
      EXPECT_EQ(CountTexts("Print schedule"), 0);
      EXPECT_EQ(CountTexts("Total days"), 0);
    }
    // Keys left over would mean that the menu ended earlier than the case expects.
    EXPECT_TRUE(headless::ScriptDone());
  }
}

// When the whole search found nothing, the first place's screen says why in a panel below the
// others; everything else stays where it was, and neither a later place nor an interrupted
// search shows it.
TEST(ResultMenu, NothingFoundAtAllSaysWhy) {
  struct Case {
    ShowMode Mode;
    int Position;
    bool Why;
  };
  const Case cases[] = {
      {SHOW_LAST, 1, true}, {SHOW_NEXT, 1, true}, {SHOW_SO_FAR, 1, false}, {SHOW_NEXT, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Mode) + " " + std::to_string(c.Position));
    SetTenSubjects();
    TheSchedule.SubjectCount = 3;
    // Subject 1 meets on Monday at 9:00, subjects 2 and 3 both at 10:00.
    for (int i = 1; i <= 3; ++i) {
      const auto hour = static_cast<TimeOfDay>(i == 1 ? 900 : 1000);
      TheSchedule.Subjects[i].CourseCount = 1;
      TheSchedule.Subjects[i].Courses[1].Slots[0] = {0, hour, static_cast<TimeOfDay>(hour + 50)};
    }
    SetDefaultOptions(Options);
    StartScript(c.Mode == SHOW_LAST ? "key Down\nkey Enter\nkey Up\nkey Enter\n"
                                    : "key Down\nkey Enter\n");
    ChoiceVector choice;
    ResetChoices(choice);
    ResultMenu(EMPTY_SCORE, choice, c.Mode, static_cast<std::uint8_t>(c.Position));
    EXPECT_TRUE(DrawnAt(80, 174,
                        c.Position == 1 ? "The best combination: not found."
                                        : "Second best combination: not found."));
    EXPECT_EQ(DrawnAt(82, 350, "\"Subject 2\" and \"Subject 3\" cannot be taken"), c.Why);
    EXPECT_EQ(DrawnAt(82, 362, "together: every course of both has a class on"), c.Why);
    EXPECT_EQ(DrawnAt(82, 374, "Monday at 10:00."), c.Why);
    // The panel spans x 70 to 500 with a bevel of 5; a line's dots end a pixel before its last
    // cell. No line comes closer to the right bevel than to the left one.
    for (const headless::TextRecord& r : headless::TextLog()) {
      if (r.Y < 350 || r.Y > 460) continue;  // the why panel's lines, not the status line
      const int left = r.X - 75, right = 495 - (r.X + 8 * static_cast<int>(r.Text.size()) - 2);
      EXPECT_GE(left, 6) << r.Text;
      EXPECT_GE(right, left) << r.Text;
    }
    EXPECT_TRUE(headless::ScriptDone());
  }
}

// The panel's lines keep a number with its word, break no ordinary word, and break subject
// names only with a hyphen, so that the lines read back as the sentence; ten names of 30
// characters without a blank still fit the nine lines.
TEST(ResultMenu, TheWhyPanelBreaksOnlyLongWordsWithAHyphen) {
  const std::string options =
      "Every subject can be taken with the others without a clash, but no combination keeps "
      "to the options (a longest single break of at most 3:20, at most 1 day).";
  EXPECT_EQ(WhyLines(options), (std::vector<std::string>{
                                   "Every subject can be taken with the others without",
                                   "a clash, but no combination keeps to the options (a",
                                   "longest single break of at most 3:20, at most",
                                   "1 day).",
                               }));

  std::string names;
  for (char c = 'A'; c <= 'J'; ++c) {
    names += (c == 'A' ? "\"" : c == 'J' ? " and \"" : ", \"") + std::string(30, c) + "\"";
  }
  const std::string clash =
      names + " cannot be taken together: no choice of their courses is free of clashes.";
  const std::vector<std::string> lines = WhyLines(clash);
  EXPECT_LE(lines.size(), 9u);
  std::string back;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 51u) << line;
    const bool hyphen = line.back() == '-';
    back += hyphen ? line.substr(0, line.size() - 1) : line + " ";
  }
  back.pop_back();
  EXPECT_EQ(back, clash);
}

TEST(ShowCombination, SubjectLinesAndFigures) {
  SetTenSubjects();
  StartScript("");
  ChoiceVector choice;
  ResetChoices(choice);
  choice[10] = 2;
  // Break figures count units of five minutes: 14 gives 70 minutes, shown as 1 hour 10 minutes,
  // and 24 gives 120, shown as 2 hours 0 minutes. Subject i is drawn at y 225 + 12 * (i - 1), so
  // the tenth is at 333.
  ShowCombination({14, 24, 0}, choice, SHOW_LAST, 1);

  // Every cell of the 30-character name is drawn on its own, blanks included; the tenth
  // subject's line sits at y 333, inside the panel that ends at 355.
  EXPECT_TRUE(DrawnAt(80, 225, "S"));
  EXPECT_TRUE(DrawnAt(312, 225, " - S1-A"));
  EXPECT_TRUE(DrawnAt(312, 333, " - S10-B"));
  // Name cell k is drawn at x 72 + 8 * k, which puts cell 30 at 312. The course text starts at the
  // same x, with its own leading blank over that cell.
  EXPECT_TRUE(DrawnAt(72 + 8 * 30, 333, " "));
  EXPECT_TRUE(DrawnAt(80, 385, "Total time of breaks: 1 hour 10 minutes."));
  EXPECT_TRUE(DrawnAt(80, 405, "Total days: 0"));
  EXPECT_TRUE(DrawnAt(80, 425, "The longest single break: 2 hours 0 minutes."));

  StartScript("");
  ShowCombination({0, 0, 2}, choice, SHOW_NEXT, 2);
  EXPECT_TRUE(DrawnAt(80, 385, "Total time of breaks: 0 hours 0 minutes."));
}

// The 30 name cells of the subject line at y, as drawn one by one from x 80.
std::string NameCells(int y) {
  std::string cells(NAME_LENGTH, '?');
  for (const headless::TextRecord& r : headless::TextLog()) {
    const int k = (r.X - 72) / 8;
    if (r.Y == y && r.Text.size() == 1 && r.X == 72 + 8 * k && k >= 1 && k <= NAME_LENGTH) {
      cells[static_cast<std::size_t>(k - 1)] = r.Text[0];
    }
  }
  return cells;
}

// A name that fills its last cell, where the course line's " - " begins, is shown shortened
// with a "." so that a blank always stands before the "-"; shorter names are shown whole.
TEST(ShowCombination, ANameThatFillsItsCellsIsShortened) {
  struct Case {
    std::string Name, Shown;
  };
  const Case cases[] = {
      {"Calculus I", "Calculus I"},
      {"Introduction to Quantum Field", "Introduction to Quantum Field"},
      {"Introduction to Quantum Fields", "Introduction to Quantum Fiel."},
      {"Linear Algebra and Geometry II", "Linear Algebra and Geometry."},
  };
  SetTenSubjects();
  TheSchedule.SubjectCount = 4;
  for (int i = 1; i <= 4; ++i) TheSchedule.Subjects[i].Name.Assign(cases[i - 1].Name);
  StartScript("");
  ChoiceVector choice;
  ResetChoices(choice);
  ShowCombination({0, 0, 1}, choice, SHOW_LAST, 1);
  for (int i = 1; i <= 4; ++i) {
    std::string shown = cases[i - 1].Shown;
    shown.resize(NAME_LENGTH, ' ');
    EXPECT_EQ(NameCells(213 + 12 * i), shown);
  }
}

// Ten subjects with the longest names and codes: no dot of a subject line comes within a few
// pixels of the face picture's own pixels (those not of the panel's face).
TEST(ShowCombination, TheLongestLinesStayClearOfTheFace) {
  StartScript("");
  DrawFacePicture(372, 222, "ecstatic.fst");
  std::vector<std::pair<int, int>> face;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      if (GetPixel(x, y) != 0 && GetPixel(x, y) != Colour::DARK_GREY) face.emplace_back(x, y);
    }
  }
  ASSERT_GT(face.size(), 1000u);

  SetTenSubjects();
  for (int i = 1; i <= 10; ++i) {
    Subject& s = TheSchedule.Subjects[i];
    s.Name.Assign(std::string(NAME_LENGTH - 1, 'W') + std::to_string(i % 10));
    s.Courses[1].Code.Assign(i % 2 ? "LEC 001/TU~" + std::to_string(i % 10) : "WWWWWWWWWWWW");
  }
  StartScript("");
  ChoiceVector choice;
  ResetChoices(choice);
  ShowCombination({0, 0, 1}, choice, SHOW_LAST, 1);
  constexpr int CLEARANCE = 4;
  int lines = 0;
  for (const headless::TextRecord& r : headless::TextLog()) {
    if (r.Y < 225 || r.Y > 333) continue;  // the subject lines
    lines += r.X == 312 && r.Text.starts_with(" - ");
    const auto near = std::find_if(face.begin(), face.end(), [&](const auto& p) {
      return p.first >= r.X - CLEARANCE && p.first <= LastDotColumn(r) + CLEARANCE &&
             p.second >= r.Y - CLEARANCE && p.second <= r.Y + 7 + CLEARANCE;
    });
    EXPECT_TRUE(near == face.end())
        << r.Text << " near the face's pixel " << near->first << "," << near->second;
  }
  EXPECT_EQ(lines, 10);
}

}  // namespace

namespace {

// A place chosen beside the screen ends the menu as Continue does, in every mode, with the
// place; without room for the choice (no place asked for) the menu waits for its keys as ever.
TEST(ResultMenu, APlaceChosenBesideTheScreenMovesOn) {
  for (const ShowMode mode : {SHOW_NEXT, SHOW_LAST, SHOW_SO_FAR}) {
    SetTenSubjects();
    StartScript("wait 50\n");
    ChoiceVector choice;
    ResetChoices(choice);
    ChoosePlace(3);
    std::uint8_t chosen = 0;
    EXPECT_EQ(ResultMenu({7, 3, 4}, choice, mode, 1, &chosen), 0);
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(CountTexts("Re-start?"), 0);
    EXPECT_FALSE(PlaceChosen());
  }
  SetTenSubjects();
  StartScript("key Up\nkey Enter\nwait-text Quit?\nkey Up\nkey Enter\n");
  ChoiceVector choice;
  ResetChoices(choice);
  ChoosePlace(2);
  EXPECT_EQ(ResultMenu({7, 3, 4}, choice, SHOW_NEXT, 1), 1);
  TakeChosenPlace();
}

}  // namespace
