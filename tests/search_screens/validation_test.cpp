/*
 * Checks how faulty class times and long classes are found, and how the correction rounds built on
 * those checks behave. SetCourses fills subject 1; SlotsOk and ClassLengthOk then judge one
 * course, while CheckSlotConflicts and CheckClassLengths go through the courses and open the
 * editor on the faulty ones, driven by a key script. The verdict is returned, but the explanation
 * travels through the shared CorrectionMessage, so the shared values are reset before each case.
 */
#include "search/validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared_values.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "screen/panel.h"
#include "services/services.h"
#include "tests/support/program_state.h"
#include "tests/support/screen_log.h"

namespace {

// One used slot of a course. Index 0 to 6 are the weekday classes from Monday, 7 and 8 are Special
// 1 and Special 2. Day counts from 0 for Monday, and times are hour * 100 + minutes, so 950 is
// 9:50.
struct Slot {
  int Index;
  int Day;
  int Start;
  int Finish;
};

// Subject 1 with one course per element, course k coded "Ck" with exactly its slots used.
void SetCourses(const std::vector<std::vector<Slot>>& courses) {
  // Cases without a fault expect an empty CorrectionMessage even right after a failing case, and
  // changed options must not leak into the next one, so everything shared is set back before the
  // courses are filled in.
  ResetSharedValues();
  ClearSchedule();
  SetDefaultOptions(Options);
  TheSchedule.SubjectCount = 1;
  TheSchedule.Subjects[1].CourseCount = static_cast<std::uint8_t>(courses.size());
  // Courses count from 1 in the schedule and from 0 in the vector.
  for (std::size_t k = 1; k <= courses.size(); ++k) {
    Course& course = TheSchedule.Subjects[1].Courses[k];
    course.Code = NormaliseCode(CodeText("C" + std::to_string(k)));
    for (const Slot& s : courses[k - 1]) {
      course.Slots[s.Index] = {static_cast<std::uint8_t>(s.Day), static_cast<TimeOfDay>(s.Start),
                               static_cast<TimeOfDay>(s.Finish)};
    }
  }
}

// Course 1 of subject 1 with exactly the given slots used.
void SetCourse(const std::vector<Slot>& slots) {
  // The braces make a list of one course, so empty `slots` still gives a course, just one with no
  // slot used.
  SetCourses({slots});
}

TEST(SlotsOk, ReportsTheLastFailureInSlotOrder) {
  struct Case {
    const char* What;
    std::vector<Slot> Slots;
    int Ok;
    const char* Message;  // CorrectionMessage afterwards ("" when untouched)
  };
  // Day names in the messages are padded to nine characters, the length of "Wednesday". Touching
  // counts as a conflict: Special 1 from 1100 clashes with a class that finishes at 1100. Special
  // slots are compared with the weekday class of their own day and with each other, so equal times
  // on two days pass. Slots are tested in index order and a later failure overwrites the message,
  // which is why Saturday replaces Monday.
  const Case cases[] = {
      {"ordinary week", {{0, 0, 900, 950}, {2, 2, 900, 950}, {7, 1, 1400, 1550}}, 1, ""},
      {"empty Monday class", {{0, 0, 1000, 1000}}, 0, "Time conflict: Monday   "},
      {"reversed Thursday", {{3, 3, 1200, 1100}}, 0, "Time conflict: Thursday "},
      {"reversed special 2 on a free day", {{8, 4, 1500, 1400}}, 0, "Time conflict: Special 2"},
      {"special 1 starts inside Wednesday",
       {{2, 2, 1000, 1100}, {7, 2, 1030, 1130}},
       0,
       "Day and time conflict: Special 1 with Wednesday"},
      {"special 1 starts as Wednesday ends",
       {{2, 2, 1000, 1100}, {7, 2, 1100, 1200}},
       0,
       "Day and time conflict: Special 1 with Wednesday"},
      {"special 2 ends inside Friday",
       {{4, 4, 1000, 1100}, {8, 4, 900, 1000}},
       0,
       "Day and time conflict: Special 2 with Friday   "},
      // A special slot around the weekday class would make every combination overlap.
      {"special 1 encloses Wednesday",
       {{2, 2, 1000, 1100}, {7, 2, 900, 1200}},
       0,
       "Day and time conflict: Special 1 with Wednesday"},
      {"special 1 on another day", {{2, 2, 1000, 1100}, {7, 3, 1000, 1100}}, 1, ""},
      // Two special slots on one day that meet would make every combination overlap too.
      {"special 2 meets special 1 on a free day",
       {{7, 3, 1000, 1100}, {8, 3, 1030, 1130}},
       0,
       "Day and time conflict: Special 2 with Special 1"},
      {"special 2 around special 1",
       {{7, 3, 1000, 1100}, {8, 3, 900, 1200}},
       0,
       "Day and time conflict: Special 2 with Special 1"},
      {"two special slots on one day apart", {{7, 3, 1000, 1100}, {8, 3, 1200, 1300}}, 1, ""},
      {"two special slots at one time on two days",
       {{7, 3, 1000, 1100}, {8, 4, 1000, 1100}},
       1,
       ""},
      {"reversed special inside its day: the clash wins",
       {{1, 1, 1000, 1100}, {7, 1, 1050, 1020}},
       0,
       "Day and time conflict: Special 1 with Tuesday  "},
      {"two failures: the later slot's message stays",
       {{0, 0, 1000, 900}, {5, 5, 1000, 1000}},
       0,
       "Time conflict: Saturday "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetCourse(c.Slots);
    EXPECT_EQ(SlotsOk(1, 1), c.Ok);
    EXPECT_EQ(CorrectionMessage.Str(), c.Message);
  }
}

TEST(SlotsOk, SkipsUnusedSlotsWhateverTheyHold) {
  SetCourse({});
  // 1500 to 900 would be reported as reversed if the slot were in use; NO_DAY alone has to keep it
  // out of the check.
  TheSchedule.Subjects[1].Courses[1].Slots[0] = {NO_DAY, 1500, 900};
  EXPECT_EQ(SlotsOk(1, 1), 1);
  EXPECT_EQ(ClassLengthOk(1, 1), 1);
}

TEST(ClassLengthOk, FlagsEncodedDifferencesFromTheThreshold) {
  struct Case {
    int Start;
    int Finish;
    int Hours;
    int Ok;
  };
  // A class is flagged when finish minus start, taken on the encoded numbers, reaches Hours * 100.
  // 900 to 1200 gives 300 and is flagged at 3 hours, 900 to 1155 gives 255 and passes. 1030 to
  // 1320 gives 290: it passes at 3 hours and is flagged at 2.
  const Case cases[] = {
      {900, 1200, 3, 0},  {1320, 1620, 3, 0}, {1330, 1630, 3, 0}, {900, 1155, 3, 1},
      {1030, 1320, 3, 1}, {1030, 1320, 2, 0}, {800, 1759, 10, 1}, {800, 1800, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Start) + "-" + std::to_string(c.Finish));
    SetCourse({{6, 6, c.Start, c.Finish}});
    // Has to follow SetCourse, which puts the default options back.
    Options.WrongLengthHours = static_cast<std::uint8_t>(c.Hours);
    EXPECT_EQ(ClassLengthOk(1, 1), c.Ok);
    EXPECT_EQ(CorrectionMessage.Str(), c.Ok ? "" : "Check the lengthes of these classes");
  }
}

// The two checks around the course editor: which courses come to correction, how often, and
// what the check returns. F10 confirms the editor unchanged, Escape leaves it.
TEST(Checks, CorrectionsComeBackOrStopAsTheKindOfFaultSays) {
  const std::vector<Slot> reversed = {{0, 0, 1000, 900}};
  const std::vector<Slot> clash = {{0, 0, 1000, 1100}, {7, 0, 1030, 1130}};
  const std::vector<Slot> long_class = {{1, 1, 900, 1300}};
  const std::vector<Slot> fine = {{2, 2, 900, 950}};
  struct Case {
    const char* What;
    bool Lengths;  // CheckClassLengths, else CheckSlotConflicts
    std::vector<std::vector<Slot>> Courses;
    const char* Script;
    int Result;
    int Shown;            // corrections started
    const char* Message;  // CorrectionMessage afterwards
  };
  // Result 13 means the round was completed, 27 that Escape ended it. A conflict is tested again
  // after F10, so the unchanged one is shown twice, until Escape. A long class is acceptable once
  // confirmed and does not return. In the Escape case the final message belongs to course 3, which
  // was not shown; this proves that testing went on after the corrections stopped.
  const Case cases[] = {
      {"nothing wrong", false, {fine, fine}, "", 13, 0, ""},
      {"a conflict confirmed unchanged comes back",
       false,
       {clash},
       "key F10\nkey Esc\n",
       27,
       2,
       "Day and time conflict: Special 1 with Monday   "},
      {"Escape shows no further course but still tests it",
       false,
       {reversed, fine, {{3, 3, 1000, 1100}, {8, 3, 900, 1000}}},
       "key Esc\n",
       27,
       1,
       "Day and time conflict: Special 2 with Thursday "},
      {"each long class is shown once",
       true,
       {long_class, fine, long_class},
       "key F10\nkey F10\n",
       13,
       2,
       "Check the lengthes of these classes"},
      {"Escape on a long class stops the corrections",
       true,
       {long_class, long_class},
       "key Esc\n",
       27,
       1,
       "Check the lengthes of these classes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    SetCourses(c.Courses);
    UseProgramPanelStyle();
    StartScript(c.Script);
    const int result = c.Lengths ? CheckClassLengths() : CheckSlotConflicts();
    EXPECT_EQ(result, c.Result);
    EXPECT_TRUE(headless::ScriptDone());
    EXPECT_EQ(CorrectionMessage.Str(), c.Message);
    // The mode is shared with the editor and must be off again, whichever key ended the round.
    EXPECT_EQ(CorrectionMode, 0);
    // Every correction starts with a beep of 400 Hz.
    int beeps = 0;
    // The log also holds entries other than the beep, such as 0 for silence, so just the 400s are
    // counted.
    for (int hz : headless::SoundLog()) beeps += hz == 400 ? 1 : 0;
    EXPECT_EQ(beeps, c.Shown);
  }
}

}  // namespace
