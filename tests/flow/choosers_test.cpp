/*
 * Checks how the course and subject lists place their items, move between pages and report a
 * choice. The tests fill the schedule, load a script of keys or clicks, then call a chooser, which
 * consumes the script until an item is taken or Escape leaves. Results count from 0 with -1 for no
 * choice, while the schedule's arrays count from 1.
 */
#include "flow/choosers.h"

#include "flow_fixture.h"

namespace {

using ChoosersTest = FlowTest;

TEST_F(ChoosersTest, CourseItemsStandInTwoColumns) {
  struct Case {
    int Courses;
    int LastCourse;  // where the last item's text stands
    int X, Y;
  };
  // Rows are 25 pixels apart, so the tenth text stands at 206 + 9 * 25 = 431 and the twenty-first,
  // row 10 of the second column, at 206 + 10 * 25 = 456.
  const Case cases[] = {
      {1, 1, 80, 206},     // a single item
      {10, 10, 80, 431},   // one column, tops 200 to 425
      {11, 11, 350, 206},  // the eleventh heads the second column
      {21, 21, 350, 456},  // the most a list holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Courses);
    SetSubjects({c.Courses});
    Start("key Esc\n");
    EXPECT_EQ(ChooseCourse(1, "Choose course:"), -1);
    EXPECT_TRUE(DrawnAt(c.X, c.Y, TheSchedule.Subjects[1].Courses[c.LastCourse].Code.Str()));
    EXPECT_EQ(CountTexts("Courses 1 to"), 0);
  }
}

TEST_F(ChoosersTest, EveryCourseCanBeChosen) {
  struct Case {
    const char* What;
    int Courses;
    const char* Script;
    bool Mouse;
    int Chosen;  // 0-based, -1 for nothing
  };
  // Above 21 courses a page shows 20 and its last item turns the page, so Up then Enter leads to
  // the second page, where Down x4 gives 20 + 4 = 24.
  const Case cases[] = {
      {"first item", 5, "key Enter\n", false, 0},
      {"wrap to the last", 11, "key Up\nkey Enter\n", false, 10},
      {"click in the second column", 15, "click 360 260\n", true, 12},
      {"second page by keys", 30, "key Up\nkey Enter\nkey Down x4\nkey Enter\n", false, 24},
      {"second page by clicks", 40, "click 360 460\nclick 100 210\n", true, 20},
      {"last of forty", 40, "key Up\nkey Enter\nkey Left\nkey Left\nkey Enter\n", false, 39},
      {"there and back", 22, "key Up\nkey Enter\nkey Up\nkey Enter\nkey Down\nkey Enter\n", false,
       1},
      {"Escape on the second page", 25, "key Up\nkey Enter\nkey Esc\n", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetSubjects({c.Courses});
    Start(c.Script, c.Mouse);
    EXPECT_EQ(ChooseCourse(1, "Choose course:"), c.Chosen);
    EXPECT_TRUE(headless::ScriptDone());
  }
}

TEST_F(ChoosersTest, NothingToChooseSaysSoAndGivesMinusOne) {
  SetSubjects({0});
  Start("key Esc\n");
  EXPECT_EQ(ChooseCourse(1, "Choose course:"), -1);
  EXPECT_EQ(CountTexts("This subject has no course. Press ESC."), 1);

  SetSubjects({});
  Start("key Esc\n");
  EXPECT_EQ(ChooseSubject("Choose subject:"), -1);
  EXPECT_EQ(CountTexts("There is no subject to choose. Press ESC."), 1);
}

TEST_F(ChoosersTest, TenSubjectsFillOneColumn) {
  SetSubjects({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  Start("key Up\nkey Enter\n");
  // Up wraps to the tenth item, index 9, which is Subjects[10].
  EXPECT_EQ(ChooseSubject("Choose subject:"), 9);
  EXPECT_TRUE(DrawnAt(80, 206, TheSchedule.Subjects[1].Name.Str()));
  EXPECT_TRUE(DrawnAt(80, 431, TheSchedule.Subjects[10].Name.Str()));
}

}  // namespace
