/*
 * Checks the edits made to the one shared schedule: blanking it, and taking out a subject or a
 * course so that the later ones close the gap. These tests work on global state, so the fixture
 * resets it first, and Fill then writes recognisable records straight into it. Subjects and
 * courses count from 1, slots from 0. The tests on clock times, bounded texts and default options
 * use local values and need no fixture.
 */
#include "model/schedule.h"

#include <gtest/gtest.h>

#include "model/shared_values.h"

namespace {

class ScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedValues(); }

  // Gives subject s `count` courses whose codes and Monday starts tell them apart.
  static void Fill(int s, int count, char tag) {
    // SubjectCount is left to the caller; a test that removes whole subjects has to set it as
    // well.
    Subject& subject = TheSchedule.Subjects[s];
    subject.Name.Assign(std::string(1, tag));
    subject.CourseCount = static_cast<std::uint8_t>(count);
    for (int k = 1; k <= count; ++k) {
      subject.Courses[k].Code.Assign(std::string(1, tag) + std::to_string(k));
      // Course 2 starts at 802, so a start time tells which course a record came from after a
      // shift.
      subject.Courses[k].Slots[0] = {0, static_cast<TimeOfDay>(800 + k), 900};
    }
  }
};

bool IsEmptySlot(const TimeSlot& slot) {
  return slot.Day == NO_DAY && slot.Start == EMPTY_TIME && slot.Finish == EMPTY_TIME;
}

TEST_F(ScheduleTest, ClearScheduleBlanksNamesAndSlotsButKeepsCodesAndCounts) {
  Fill(1, 2, 'A');
  TheSchedule.SubjectCount = 1;
  CorrectionMode = 1;
  ClearSchedule();
  EXPECT_EQ(BlankLine.Str(), std::string(77, ' '));
  EXPECT_EQ(CorrectionMode, 0);
  EXPECT_EQ(TheSchedule.SubjectCount, 1);
  // Runs over the whole array, past SubjectCount, because unused records must be blank too.
  for (int i = 1; i <= MAX_SUBJECTS; ++i) {
    EXPECT_EQ(TheSchedule.Subjects[i].Name.Str(), std::string(30, ' '));
    for (int k = 1; k <= MAX_COURSES; ++k) {
      for (const TimeSlot& slot : TheSchedule.Subjects[i].Courses[k].Slots) {
        ASSERT_TRUE(IsEmptySlot(slot));
      }
    }
  }
  // A code from an earlier pass survives; a code never cleared is empty, not blank.
  EXPECT_EQ(TheSchedule.Subjects[1].Courses[2].Code.Str(), "A2");
  EXPECT_EQ(TheSchedule.Subjects[2].Courses[1].Code.Len(), 0);
}

TEST_F(ScheduleTest, RemoveSubjectMovesLaterSubjectsDownAndClearsTheVacatedRecord) {
  Fill(1, 1, 'A');
  Fill(2, 2, 'B');
  Fill(3, 3, 'C');
  TheSchedule.SubjectCount = 3;
  RemoveSubject(2);
  EXPECT_EQ(TheSchedule.SubjectCount, 2);
  EXPECT_EQ(TheSchedule.Subjects[2].Name.Str(), "C");
  EXPECT_EQ(TheSchedule.Subjects[2].CourseCount, 3);
  EXPECT_EQ(TheSchedule.Subjects[2].Courses[3].Code.Str(), "C3");
  // Subject 3 has moved to place 2; without clearing, its old record would still hold a second
  // copy of C and its three courses.
  const Subject& vacated = TheSchedule.Subjects[3];
  EXPECT_EQ(vacated.Name.Str(), std::string(30, ' '));
  EXPECT_EQ(vacated.CourseCount, 0);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(vacated.Courses[k].Code.Str(), std::string(12, ' '));
    EXPECT_TRUE(IsEmptySlot(vacated.Courses[k].Slots[0]));
  }
}

TEST_F(ScheduleTest, RemovingTheLastOrOnlySubject) {
  Fill(1, 1, 'A');
  Fill(2, 1, 'B');
  TheSchedule.SubjectCount = 2;
  RemoveSubject(2);
  // Nothing lies behind the last subject, so the count drops and the first one stays as it was.
  EXPECT_EQ(TheSchedule.SubjectCount, 1);
  EXPECT_EQ(TheSchedule.Subjects[1].Name.Str(), "A");
  RemoveSubject(1);
  EXPECT_EQ(TheSchedule.SubjectCount, 0);
}

TEST_F(ScheduleTest, RemoveCourseShiftsAndClearsTheLast) {
  Fill(1, 3, 'A');
  RemoveCourse(1, 1);
  EXPECT_EQ(TheSchedule.Subjects[1].CourseCount, 2);
  EXPECT_EQ(TheSchedule.Subjects[1].Courses[1].Code.Str(), "A2");
  // 802 is the start given to A2, which shows that the slots move together with the code.
  EXPECT_EQ(TheSchedule.Subjects[1].Courses[1].Slots[0].Start, 802);
  EXPECT_EQ(TheSchedule.Subjects[1].Courses[3].Code.Str(), std::string(12, ' '));
  EXPECT_TRUE(IsEmptySlot(TheSchedule.Subjects[1].Courses[3].Slots[0]));
  // A2 and A3 are left; taking the second and then the first empties the subject from its end.
  RemoveCourse(1, 2);
  RemoveCourse(1, 1);
  EXPECT_EQ(TheSchedule.Subjects[1].CourseCount, 0);
}

TEST(TimeOfDayTest, MinutesOfDayReadsHoursAndMinutes) {
  EXPECT_EQ(MinutesOfDay(0), 0);
  EXPECT_EQ(MinutesOfDay(59), 59);
  // Times are written as hours * 100 + minutes: 905 is 9 * 60 + 5 = 545. 2400 is accepted as the
  // end of the day, 1440.
  EXPECT_EQ(MinutesOfDay(905), 545);
  EXPECT_EQ(MinutesOfDay(2359), 1439);
  EXPECT_EQ(MinutesOfDay(2400), 1440);
}

TEST(ShortTextTest, FixedWidthAccessKeepsTheLength) {
  CodeText code;
  // Writing through the index changes a character but not the length, so the text still counts as
  // empty.
  code[1] = 'X';
  EXPECT_EQ(code.Len(), 0);
  code.Assign("ABCDEFGHIJKLMNOP");
  EXPECT_EQ(code.Str(), "ABCDEFGHIJKL");
}

TEST(ShortTextTest, FillStaysWithinTheCapacity) {
  struct Case {
    int count;
    const char* text;
  };
  // The capacity is 12, so 13 is cut to 12, and negative counts give an empty text. Taken as an
  // unsigned byte, -200 would be 56 and fill the text.
  constexpr Case CASES[] = {{0, ""},  {3, "***"}, {12, "************"}, {13, "************"},
                            {-1, ""}, {-200, ""}};
  for (const Case& c : CASES) {
    // Starts with some text, so that a count of zero or less has something to remove.
    CodeText code("before");
    code.Fill(c.count, '*');
    EXPECT_EQ(code.Str(), c.text) << c.count;
  }
}

TEST(SearchOptionsTest, Defaults) {
  SearchOptions o;
  SetDefaultOptions(o);
  EXPECT_EQ(o, (SearchOptions{200, 0, 4, 3, 3}));
}

}  // namespace
