#include <gtest/gtest.h>

#include <string>

#include "editor_test_support.h"
#include "platform/keyboard.h"
#include "services/services.h"

namespace {

// A slot without a class: no day and both times empty. A row whose two cells were cleared must end
// up exactly like this.
constexpr TimeSlot UNUSED = {NO_DAY, EMPTY_TIME, EMPTY_TIME};

class CourseEditorTest : public ::testing::Test {
 protected:
  // The framework calls this once per test. Tests that loop over cases call it again themselves,
  // because an edit changes the shared schedule and the next case relies on Monday 9:00 to 9:50.
  void SetUp() override {
    StartLikeTheProgram();
    TheSchedule.SubjectCount = 1;
    Subject& s = TheSchedule.Subjects[1];
    s.Name.Assign("Math 6");
    // Course 2 is already counted although it has no code yet; the tests enter it as the new
    // course with mode 1.
    s.CourseCount = 2;
    s.Courses[1].Code = NormaliseCode(CodeText("M6-01"));
    s.Courses[1].Slots[0] = {0, 900, 950};
  }

  // Runs the editor on `script`; the script must be used up exactly.
  std::uint8_t Edit(const std::string& script, std::uint8_t course, std::uint8_t mode) {
    headless::Start(script);
    std::uint8_t key = 0;
    // An editor that wants more keys than the script holds would otherwise end the test with an
    // exception. Here it becomes a failure with a reason, and the key stays 0, which is neither 13
    // nor 27.
    try {
      key = EditCourseSlots(1, course, mode);
    } catch (const headless::ScriptExhausted& e) {
      ADD_FAILURE() << "the editor still waits: " << e.what();
    }
    EXPECT_TRUE(headless::ScriptDone()) << "the editor ended before the script";
    return key;
  }

  // Gives a reference into the shared schedule, so later edits show through it; keep a copy to
  // compare with an earlier state.
  Course& At(int course) { return TheSchedule.Subjects[1].Courses[course]; }
};

TEST_F(CourseEditorTest, TypingANewCourseStoresCodeAndSlots) {
  // With mode 1 the code is entered first. Its leading blank is dropped on storing. The times
  // cover the accepted spellings: 900, 9:50, 09:00, 10.15 and a bare hour, 14, which becomes 1400.
  // Three Tabs lead from Monday's finish over both Tuesday cells to Wednesday's start.
  const std::string script =
      "text  CIS 22-A\n"
      "key Enter\n"
      "text 900\nkey Tab\ntext 9:50\n"       // Monday
      "key Tab\nkey Tab\nkey Tab\n"          // past Tuesday
      "text 09:00\nkey Enter\ntext 10.15\n"  // Wednesday
      "click 180 320\ntext t\n"              // Lab 1 on Tuesday, chosen with the mouse and a letter
      "key Tab\ntext 14\nkey Tab\ntext 1550\n"
      "key F10\n";
  ASSERT_EQ(Edit(script, 2, 1), 13);
  const Course& c = At(2);
  EXPECT_EQ(c.Code.Str(), "CIS 22-A    ");
  // A used weekday slot has its own index as its day, while Lab 1 in slot 7 carries the chosen
  // day, 1 for Tuesday.
  const TimeSlot expected[SLOT_COUNT] = {{0, 900, 950}, UNUSED, {2, 900, 1015},  UNUSED, UNUSED,
                                         UNUSED,        UNUSED, {1, 1400, 1550}, UNUSED};
  for (int k = 0; k < SLOT_COUNT; ++k) EXPECT_EQ(c.Slots[k], expected[k]) << "slot " << k;
  // The outcome is also left in the shared entry fields, so these must agree with the returned
  // key.
  EXPECT_EQ(SharedTextField.LastKey, 13);
  EXPECT_NE(SharedNumberField.LastKey, 27);
  // The row labels and the special rows' day heading are the module's texts.
  for (const char* label :
       {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Lab 1", "Lab 2", "Spec"}) {
    EXPECT_TRUE(Drawn(label)) << label;
  }
}

TEST_F(CourseEditorTest, ConfirmKeysAndTheDoneButton) {
  const char* scripts[] = {"key F10", "click 440 378", "key End\nkey Enter"};
  for (const char* ending : scripts) {
    SCOPED_TRACE(ending);
    SetUp();
    // A stale cancel of an earlier entry must not survive a confirmed course.
    SharedNumberField.LastKey = Key::ESCAPE;
    EXPECT_EQ(Edit(std::string("text 8\n") + ending + "\n", 1, 0), 13);
    // The typed 8 becomes 800 and replaces just the start; the finish keeps its 950.
    EXPECT_EQ(At(1).Slots[0], (TimeSlot{0, 800, 950}));
    EXPECT_EQ(SharedNumberField.LastKey, 13);
  }
}

TEST_F(CourseEditorTest, InvalidTimeIsExplainedAndTheSameCellEditedAgain) {
  struct Case {
    const char* Typed;
    const char* Message;
  };
  // The first three are no times at all and are quoted back as typed. 24:00 can be read as a time
  // but is refused as a start, with a message of its own.
  const Case cases[] = {
      {"25:10", "\"25:10\" is not a time"},
      {"9:75", "\"9:75\" is not a time"},
      {"ab", "\"ab\" is not a time"},
      {"24:00", "A class cannot start at 24:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    SetUp();
    // After the message the start cell is still the one edited: 10 replaces the bad text.
    const std::string script = std::string("text ") + c.Typed +
                               "\nkey Tab\nwait-text Press ESC\nkey Esc\n"
                               "text 10\nkey Tab\ntext 1050\nkey F10\n";
    EXPECT_EQ(Edit(script, 1, 0), 13);
    EXPECT_TRUE(Drawn(c.Message));
    EXPECT_EQ(At(1).Slots[0], (TimeSlot{0, 1000, 1050}));
  }
}

TEST_F(CourseEditorTest, IncompleteRowsAreRefusedUntilWhole) {
  struct Case {
    const char* Script;
    const char* Message;
    TimeSlot Tuesday;
  };
  // After a refusal the focus goes to the cell that needs the change: in the first two cases the
  // next number lands in Tuesday's finish, giving 900 to 1000 and 1100 to 1200. The third case
  // expects no complaint, so it merely looks for the row label "Mon".
  const Case cases[] = {
      // A start without a finish: the finish cell is edited next.
      {"key Down\ntext 9\nkey F10\nwait-text Press ESC\nkey Esc\ntext 10\nkey F10",
       "give both a start and a finish",
       {1, 900, 1000}},
      // A class that ends before it starts.
      {"key Down\ntext 11\nkey Tab\ntext 10\nkey F10\nwait-text Press ESC\nkey Esc\n"
       "text 12\nkey F10",
       "must end after it starts",
       {1, 1100, 1200}},
      // Emptying both cells of a row makes the slot unused.
      {"key Down\ntext 9\nkey Tab\ntext 10\nkey Del\nkey ShiftTab\nkey Del\nkey F10", "Mon",
       UNUSED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    SetUp();
    EXPECT_EQ(Edit(std::string(c.Script) + "\n", 1, 0), 13);
    EXPECT_TRUE(Drawn(c.Message));
    EXPECT_EQ(At(1).Slots[1], c.Tuesday);
    EXPECT_EQ(At(1).Slots[0], (TimeSlot{0, 900, 950}));
  }
}

TEST_F(CourseEditorTest, SpecialSlotNeedsADay) {
  // The refusal moves the focus from the time cells to the day cell, which is why the letters
  // typed next choose a day. Saturday is 5 and Sunday 6, so the second S ends on 6.
  const std::string script =
      "click 240 344\ntext 8\nkey Tab\ntext 9\nkey F10\nwait-text Press ESC\nkey Esc\n"
      "text s\ntext s\nkey F10\n";  // S picks Saturday, then Sunday
  EXPECT_EQ(Edit(script, 1, 0), 13);
  EXPECT_TRUE(Drawn("Lab 2: choose the day"));
  EXPECT_EQ(At(1).Slots[8], (TimeSlot{6, 800, 900}));
}

TEST_F(CourseEditorTest, EscapeLeavesTheCourseAsItWas) {
  struct Case {
    const char* Script;
    std::uint8_t Mode;
    std::uint8_t AskQuit;
  };
  // Escape must discard what was typed, whether the focus is still in the first cell, already in
  // another one, or in the code. The last case needs Up because the question opens on No.
  const Case cases[] = {
      {"text 1000\nkey Tab\ntext 11\nkey Esc", 0, 0},
      {"click 556 378", 0, 0},  // the Cancel button
      {"text X1\nkey Esc", 1, 0},
      {"text X1\nkey Enter\ntext 8\nkey Esc", 1, 0},
      // With the quit question on, Yes is needed.
      {"text 1000\nkey Esc\nwait-text Quit?\nkey Up\nkey Enter", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    SetUp();
    SharedTextField.AskQuit = c.AskQuit;
    // A copy, not a reference: the comparison below would otherwise compare the course with
    // itself.
    const Course before = At(c.Mode == 0 ? 1 : 2);
    EXPECT_EQ(Edit(std::string(c.Script) + "\n", c.Mode == 0 ? 1 : 2, c.Mode), 27);
    EXPECT_EQ(SharedTextField.LastKey, 27);
    if (c.Mode == 0) {
      for (int k = 0; k < SLOT_COUNT; ++k) EXPECT_EQ(At(1).Slots[k], before.Slots[k]);
      EXPECT_EQ(At(1).Code.Str(), before.Code.Str());
    }
  }
}

// The help line says what Escape and Cancel do in each use of the editor.
TEST_F(CourseEditorTest, TheHelpLineSaysWhatEscapeDoesHere) {
  struct Case {
    const char* Use;
    std::uint8_t Mode, AskQuit, Correction;
    const char* Help;
  };
  const Case cases[] = {
      {"manual input", 1, 1, 0, "Esc or Cancel: end the program (asks)"},
      {"Add course", 1, 0, 0, "Esc or Cancel: add no course"},
      {"Add subject", 2, 0, 0, "Esc or Cancel: drop the whole subject"},
      {"Day or time", 0, 0, 0, "Esc or Cancel: leave as it was"},
      {"correction", 0, 1, 1, "Esc or Cancel: back to the menu (asks)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Use);
    SetUp();
    SharedTextField.AskQuit = c.AskQuit;
    CorrectionMode = c.Correction;
    const std::string leave =
        c.AskQuit != 0 ? "key Esc\nwait-text Quit?\nkey Up\nkey Enter\n" : "key Esc\n";
    Edit(leave, c.Mode == 0 ? 1 : 2, c.Mode);
    CorrectionMode = 0;
    EXPECT_TRUE(Drawn(std::string("F10 or Done: store   ") + c.Help));
  }
}

TEST_F(CourseEditorTest, QuitQuestionAnsweredNoGoesOnEditing) {
  SharedTextField.AskQuit = 1;
  // Enter alone answers No. The 8 typed before the question must survive it and be stored by F10.
  EXPECT_EQ(Edit("text 8\nkey Esc\nwait-text Quit?\nkey Enter\nkey F10\n", 1, 0), 13);
  EXPECT_EQ(At(1).Slots[0], (TimeSlot{0, 800, 950}));
}

TEST_F(CourseEditorTest, CodeInUseOrBlankIsRefusedUntilAFreeOneIsTyped) {
  const std::string script =
      "key Enter\nwait-text Press ESC\nkey Esc\n"              // a blank code
      "text m6-01\nkey Enter\nwait-text Press ESC\nkey Esc\n"  // in use, whatever the case
      "key End\nkey Backspace\ntext 2\nkey Enter\n"            // M6-02
      "key F10\n";
  EXPECT_EQ(Edit(script, 2, 1), 13);
  EXPECT_TRUE(Drawn("Give the course a code"));
  EXPECT_TRUE(Drawn("This code is already in use. Press ESC."));
  // Letter case is ignored when comparing but kept when storing, so the code stays in small
  // letters as typed.
  EXPECT_EQ(At(2).Code.Str(), "m6-02       ");
}

TEST_F(CourseEditorTest, NewCodeIsComparedWithTheCoursesBeforeIt) {
  // Course 3 of the count still holds a code of an earlier pass while course 2 is entered.
  struct Case {
    const char* Typed;
    bool Refused;
  };
  // CodeInUse by itself looks at the other counted courses, later ones included. Entering a new
  // course is narrower: "OLD-3" in course 3 does not block course 2, whereas "M6-01" in course 1
  // does.
  const Case cases[] = {{"M6-01", true}, {"OLD-3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    SetUp();
    TheSchedule.Subjects[1].CourseCount = 3;
    At(3).Code = NormaliseCode(CodeText("OLD-3"));
    std::string script = std::string("text ") + c.Typed + "\nkey Enter\n";
    // The refused text stays in the field, so End, Backspace and 9 turn "M6-01" into "M6-09".
    if (c.Refused)
      script += "wait-text Press ESC\nkey Esc\nkey End\nkey Backspace\ntext 9\nkey Enter\n";
    EXPECT_EQ(Edit(script + "key F10\n", 2, 1), 13);
    EXPECT_EQ(Drawn("This code is already in use."), c.Refused);
    EXPECT_EQ(At(2).Code.Str(), c.Refused ? "M6-09       " : "OLD-3       ");
  }
}

TEST_F(CourseEditorTest, CorrectionModeShowsTheReasonAndMarksTheRow) {
  // Start and finish are equal, which counts as a conflict just as a reversed class does.
  At(1).Slots[0] = {0, 1000, 1000};
  CorrectionMode = 1;
  CorrectionMessage.Assign("Time conflict: Monday   ");
  // Focus starts on the offending row; confirming unchanged is refused, a real finish passes.
  const std::string script = "key F10\nwait-text Press ESC\nkey Esc\ntext 11:00\nkey F10\n";
  EXPECT_EQ(Edit(script, 1, 0), 13);
  const headless::TextRecord* reason = FindText("Time conflict: Monday");
  // Stops the test here if the text was not drawn, since the lines below read through the pointer.
  ASSERT_NE(reason, nullptr);
  EXPECT_EQ(reason->Colour, 12);
  EXPECT_LT(reason->Y, 100) << "the reason stands at the top";
  bool marked = false;
  // A label can be logged several times in different colours, so one record in colour 12 is
  // enough.
  for (const headless::TextRecord& r : headless::TextLog()) {
    if (r.Text == "Mon" && r.Colour == 12) marked = true;
  }
  EXPECT_TRUE(marked) << "the Monday row is marked in light red";
  EXPECT_EQ(At(1).Slots[0], (TimeSlot{0, 1000, 1100}));
}

TEST_F(CourseEditorTest, CorrectionModeMarksASpecialClassThatMeetsItsWeekday) {
  struct Case {
    TimeSlot Special;  // Monday holds 9:00 to 9:50
    bool Meets;
    bool LabMarked;
  };
  const Case cases[] = {
      {{0, 930, 1030}, true, true},     // starts inside
      {{0, 800, 900}, true, true},      // ends as Monday's class starts
      {{0, 855, 1000}, true, true},     // spans the whole of it
      {{0, 1000, 1100}, false, false},  // after it
      {{1, 855, 1000}, false, false},   // on another day
      {{0, 1300, 1700}, false, true},   // a long class of its own, apart from Monday's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Special));
    SetUp();
    At(1).Slots[7] = c.Special;
    CorrectionMode = 1;
    CorrectionMessage.Assign("Day and time conflict: Special 1 with Monday   ");
    EXPECT_EQ(Edit("key F10\n", 1, 0), 13);
    bool lab_marked = false, monday_marked = false;
    for (const headless::TextRecord& r : headless::TextLog()) {
      if (r.Text == "Lab 1" && r.Colour == 12) lab_marked = true;
      if (r.Text == "Mon" && r.Colour == 12) monday_marked = true;
    }
    EXPECT_EQ(lab_marked, c.LabMarked);
    EXPECT_EQ(monday_marked, c.Meets);
    // The ">" before a marked label keeps the margin, and ">Lab 1" ends before its day cell.
    ExpectTextsKeepTheMarginOfTheLabels();
    EXPECT_EQ(DrawnAt(124, 318, ">"), c.LabMarked);
    int day_cell_x = 0;  // where the day heading of the Lab rows, and their day cells, begin
    for (const headless::TextRecord& r : headless::TextLog()) {
      if (r.Text == "Spec") day_cell_x = r.X;
    }
    for (const headless::TextRecord& r : headless::TextLog()) {
      if (r.Text == "Lab 1") {
        EXPECT_LT(LastDotColumn(r) + 8, day_cell_x);
      }
    }
    EXPECT_EQ(Drawn("meets Mon"), c.Meets);
    EXPECT_EQ(At(1).Slots[7], c.Special);
  }
}

TEST_F(CourseEditorTest, LongClassIsOnlyAWarning) {
  // 1200 minus 900 is 300, enough for the warning. Unlike a class with equal times, it is stored
  // unchanged at the first F10.
  At(1).Slots[0] = {0, 900, 1200};
  CorrectionMode = 1;
  CorrectionMessage.Assign("Check the lengthes of these classes");
  EXPECT_EQ(Edit("key F10\n", 1, 0), 13);
  EXPECT_TRUE(Drawn("a long class"));
  EXPECT_EQ(At(1).Slots[0], (TimeSlot{0, 900, 1200}));
}

}  // namespace
