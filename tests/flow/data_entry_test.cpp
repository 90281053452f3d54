/*
 * Drives manual entry from typed scripts and checks what is left in the schedule. EnterSubject
 * takes a name, a course count and then the courses in turn, and a confirmed Escape at any of
 * these stops it with the earlier entries kept. The tests learn of a cancel from the last key held
 * in the shared text and number fields, so those fields are state that outlives the call.
 */
#include "flow/data_entry.h"

#include "flow_fixture.h"
#include "platform/keyboard.h"

namespace {

// Manual entry, where Escape in an entry asks "Quit?" first (Up moves to Yes).
class DataEntryTest : public FlowTest {
 protected:
  // SetSubjects with an empty list writes no subject record, so subject 1 is blanked here: thirty
  // blanks for the name and no courses.
  void SetUpManualEntry() {
    SetSubjects({});
    SetName(1, "");
    TheSchedule.Subjects[1].CourseCount = 0;
    SharedTextField.AskQuit = 1;
    SharedNumberField.AskQuit = 1;
  }
};

// One course typed through the course editor: its code, then Monday from 9:00 to 9:50.
std::string TypedCourse(const std::string& code) {
  return "text " + code + "\nkey Enter\ntext 900\nkey Enter\ntext 950\nkey F10\n";
}

TEST_F(DataEntryTest, EnterSubjectStopsAtTheFirstConfirmedEscape) {
  struct Case {
    const char* What;
    std::string Script;
    const char* Name;
    int Courses;  // the stored course count, or -1 where it is not meaningful
    int CourseCountAsked;
    const char* LastCode;  // code of the last course stored ("" for none)
    bool Cancelled;
  };
  // "Quit?" opens on No, so Enter alone stays and Up is needed to confirm.
  const std::string quit = "key Esc\nkey Up\nkey Enter\n";
  const std::string stay = "key Esc\nkey Enter\n";
  // Answering No must keep the text typed so far: "Bio", the refused quit, then "logy" gives
  // "Biology".
  const Case cases[] = {
      {"two courses",
       "text Algebra\nkey Enter\ntext 2\nkey Enter\n" + TypedCourse("A-1") + TypedCourse("A-2"),
       "Algebra", 2, 1, "A-2", false},
      {"Escape in the name", "text Bio\n" + quit, "", 0, 0, "", true},
      {"No to Quit? goes on with the same entry",
       "text Bio\n" + stay + "text logy\nkey Enter\ntext 1\nkey Enter\n" + TypedCourse("B-1"),
       "Biology", 1, 1, "B-1", false},
      {"Escape in the course count", "text Bio\nkey Enter\ntext 3\n" + quit, "Bio", -1, 1, "",
       true},
      {"Escape in the second course",
       "text Chem\nkey Enter\ntext 3\nkey Enter\n" + TypedCourse("C-1") + "text C-2\n" + quit,
       "Chem", 3, 1, "C-1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetUpManualEntry();
    Start(c.Script);
    EnterSubject(1);
    EXPECT_TRUE(headless::ScriptDone());
    const Subject& subject = TheSchedule.Subjects[1];
    EXPECT_EQ(Trimmed(subject.Name.Str()), c.Name);
    EXPECT_EQ(subject.Name.Len(), NAME_LENGTH);
    // The count is stored before the courses are typed, so leaving in the second of three courses
    // still gives 3 with only C-1 filled in.
    if (c.Courses >= 0) {
      EXPECT_EQ(subject.CourseCount, c.Courses);
    }
    // Even a count left with Escape stays within the record's 40 courses.
    EXPECT_LE(subject.CourseCount, MAX_COURSES);
    EXPECT_EQ(CountTexts("How many courses does this subject have?"), c.CourseCountAsked);
    int stored = 0;
    // All 40 slots are searched, not just those within CourseCount, so a code left behind by the
    // abandoned C-2 would be found.
    for (int k = 1; k <= MAX_COURSES; ++k) {
      if (!Trimmed(subject.Courses[k].Code.Str()).empty()) stored = k;
    }
    EXPECT_EQ(stored == 0 ? "" : Trimmed(subject.Courses[stored].Code.Str()), c.LastCode);
    // Either field may have taken the last Escape. One answered with No must not linger here, or
    // the "Biology" case would count as cancelled.
    const bool cancelled =
        SharedTextField.LastKey == Key::ESCAPE || SharedNumberField.LastKey == Key::ESCAPE;
    EXPECT_EQ(cancelled, c.Cancelled);
  }
}

TEST_F(DataEntryTest, InputTypeOpensOnManualInputAndAsksBeforeQuitting) {
  struct Case {
    const char* What;
    const char* Script;
    int Choice;
    int Questions;
  };
  // In the second case Down reaches Quit, the next two Enters choose it and answer No, and the
  // fourth line's Enter works only if the list reopened on Quit.
  const Case cases[] = {
      {"Enter takes the highlighted item", "key Enter\n", INPUT_MANUAL, 0},
      {"Quit answered No comes back on Quit",
       "key Down\nkey Enter\nkey Enter\nkey Enter\nkey Up\n"
       "key Enter\n",
       INPUT_QUIT, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetUpManualEntry();
    Start(c.Script);
    EXPECT_EQ(ChooseInputType(), c.Choice);
    EXPECT_TRUE(headless::ScriptDone());
    EXPECT_EQ(CountTexts("Quit?"), c.Questions);
  }
}

}  // namespace
