/*
 * Runs the add, rename, recode and delete actions one at a time against a small schedule, with
 * scripted keys standing in for the user. A test builds the schedule with SetSubjects, queues the
 * keys with Start and only then calls the action, which takes its input from that script. The
 * outcome is read back from the global TheSchedule and, for messages and help lines, from the
 * texts drawn. Because the schedule and the entry fields are shared globals, a test that runs
 * several cases builds its subjects afresh for each.
 */
#include "flow/edit_actions.h"

#include "flow_fixture.h"

namespace {

// The edit actions run inside the change menu, where Escape in an entry cancels at once.
class EditActionsTest : public FlowTest {
 protected:
  void SetUp() override { SharedTextField.AskQuit = 0; }
  // Subjects and courses count from 1. The stored code is padded with blanks, so it is trimmed to
  // compare with a plain literal.
  static std::string Code(int subject, int course) {
    return Trimmed(TheSchedule.Subjects[subject].Courses[course].Code.Str());
  }
  static std::string Name(int subject) { return Trimmed(TheSchedule.Subjects[subject].Name.Str()); }
};

TEST_F(EditActionsTest, RenameKeepsTheOldNameOnEscape) {
  struct Case {
    const char* Script;
    const char* Name;
  };
  const Case cases[] = {
      {"key Down\nkey Enter\ntext Calculus I\nkey Enter\n", "Calculus I"},
      {"key Down\nkey Enter\ntext Geometry\nkey Esc\n", "Subject 2"},
      {"key Esc\n", "Subject 2"},
  };
  for (const Case& c : cases) {
    SetSubjects({1, 1});
    // Set again after SetSubjects, so each case starts with Escape cancelling at once, whatever
    // the set-up left in the shared field.
    SharedTextField.AskQuit = 0;
    Start(c.Script);
    RenameSubject();
    EXPECT_EQ(Name(2), c.Name);
    EXPECT_EQ(Name(1), "Subject 1");
    // Name() trims, so only this check shows that the stored name keeps its full padded length.
    EXPECT_EQ(TheSchedule.Subjects[2].Name.Len(), NAME_LENGTH);
  }
}

TEST_F(EditActionsTest, RecodeInsistsOnAFreeCode) {
  // End and Left put the caret on the last character of "C1-2", and 1 makes it "C1-1", which is
  // taken. The X then gives "X1-1" and not "X1-2", so the refused text stays in the entry for
  // correction.
  SetSubjects({2});
  // Course 2 gets the code of course 1 (typed over "C1-2"), message 7, then an X over its
  // first character.
  Start(
      "key Enter\nkey Down\nkey Enter\n"
      "key End\nkey Left\nkey 1\nkey Enter\n"
      "wait-text This code is already in use. Press ESC.\nkey Esc\n"
      "text X\nkey Enter\n");
  RecodeCourse();
  EXPECT_EQ(Code(1, 2), "X1-1");
  EXPECT_EQ(Code(1, 1), "C1-1");
  EXPECT_EQ(CountTexts("This code is already in use. Press ESC."), 1);
}

TEST_F(EditActionsTest, FullListsSayNoMore) {
  SetSubjects({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  Start("key Esc\n");
  AddSubject();
  EXPECT_EQ(TheSchedule.SubjectCount, 10);
  EXPECT_EQ(CountTexts("No more subjects can be opened. Press ESC."), 1);

  SetSubjects({40});
  // Enter picks the subject; the full list is reported only after that, and Esc answers the
  // message.
  Start("key Enter\nkey Esc\n");
  AddCourse();
  EXPECT_EQ(TheSchedule.Subjects[1].CourseCount, 40);
  EXPECT_EQ(CountTexts("No more courses can be opened. Press ESC."), 1);
}

TEST_F(EditActionsTest, CancelledAddsTakeTheCountBack) {
  SetSubjects({1});
  Start("text Physics\nkey Esc\n");
  AddSubject();
  EXPECT_EQ(TheSchedule.SubjectCount, 1);
  // Escape in the name ends the action before the course count is asked for.
  EXPECT_EQ(CountTexts("How many courses"), 0);

  SetSubjects({1});
  Start("text Physics\nkey Enter\nkey Esc\n");
  AddSubject();
  EXPECT_EQ(TheSchedule.SubjectCount, 1);
}

// The course editor's help line says what a cancel takes back: in Add subject the whole
// subject, with the courses confirmed before; in Add course that one course.
TEST_F(EditActionsTest, TheCourseEditorSaysWhatACancelTakesBack) {
  SetSubjects({1});
  // Course 1 is confirmed with F10 and Escape comes in the times of course 2, yet the subject
  // count must return to 1.
  Start(
      "text Physics\nkey Enter\ntext 2\nkey Enter\n"
      "text P-1\nkey Enter\ntext 900\nkey Enter\ntext 950\nkey F10\n"
      "text P-2\nkey Enter\nkey Esc\n");
  AddSubject();
  EXPECT_TRUE(headless::ScriptDone());
  EXPECT_EQ(TheSchedule.SubjectCount, 1);
  EXPECT_TRUE(Drawn("(course 2 of 2)"));
  EXPECT_TRUE(Drawn("Esc or Cancel: drop the whole subject"));
  EXPECT_FALSE(Drawn("add no course"));

  SetSubjects({1});
  Start("key Enter\ntext P-2\nkey Esc\n");
  AddCourse();
  EXPECT_TRUE(Drawn("Esc or Cancel: add no course"));
}

// An added course stays exactly when the course editor confirmed it, whatever an earlier entry
// left in the shared fields (here an Escape in some numeric entry before).
TEST_F(EditActionsTest, AddedCourseStaysUnlessTheEditorWasLeft) {
  struct Case {
    const char* What;
    const char* Script;
    int StaleNumberKey;
    int Courses;
  };
  const Case cases[] = {
      {"confirmed", "key Enter\ntext P-2\nkey Enter\ntext 900\nkey Enter\ntext 950\nkey F10\n", 13,
       2},
      {"confirmed after an old Escape",
       "key Enter\ntext P-2\nkey Enter\ntext 900\nkey Enter\ntext 950\nkey F10\n", 27, 2},
      {"Escape in the code", "key Enter\ntext P-2\nkey Esc\n", 13, 1},
      {"Escape in the times", "key Enter\ntext P-2\nkey Enter\ntext 900\nkey Esc\n", 13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetSubjects({1});
    // Follows SetSubjects so that its set-up cannot replace the stale key; 27 is Escape, 13 Enter.
    SharedNumberField.LastKey = static_cast<std::int16_t>(c.StaleNumberKey);
    Start(c.Script);
    AddCourse();
    EXPECT_TRUE(headless::ScriptDone());
    EXPECT_EQ(TheSchedule.Subjects[1].CourseCount, c.Courses);
    if (c.Courses == 2) {
      EXPECT_EQ(Code(1, 2), "P-2");
    }
  }
}

TEST_F(EditActionsTest, DeletesMoveTheLaterOnesDown) {
  struct Case {
    const char* What;
    void (*Action)();
    const char* Script;
    int Subjects;
    int CoursesOfFirst;
    const char* SecondName;
  };
  // The question starts on No, so Up then Enter deletes and Enter alone keeps. The course deletion
  // must stay last, since the check after the loop reads the schedule it leaves.
  const Case cases[] = {
      {"subject 2 of 3", DeleteSubject, "key Down\nkey Enter\nkey Up\nkey Enter\n", 2, 2,
       "Subject 3"},
      {"No keeps it", DeleteSubject, "key Down\nkey Enter\nkey Enter\n", 3, 2, "Subject 2"},
      {"a course", DeleteCourse, "key Enter\nkey Enter\nkey Up\nkey Enter\n", 3, 1, "Subject 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetSubjects({2, 1, 1});
    Start(c.Script);
    c.Action();
    EXPECT_EQ(TheSchedule.SubjectCount, c.Subjects);
    EXPECT_EQ(TheSchedule.Subjects[1].CourseCount, c.CoursesOfFirst);
    EXPECT_EQ(Name(2), c.SecondName);
  }
  // Deleting course 1 of 2 moves course 2 down.
  EXPECT_EQ(Code(1, 1), "C1-2");

  // A subject's only course can be deleted too, which leaves a count of 0.
  SetSubjects({1});
  Start("key Enter\nkey Enter\nkey Up\nkey Enter\n");
  DeleteCourse();
  EXPECT_EQ(TheSchedule.Subjects[1].CourseCount, 0);
}

}  // namespace
