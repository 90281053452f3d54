/*
 * Checks how a student's limits judge single courses, whole schedules and combinations.
 * LimitsBrokenBy reports what one course breaks, and BrokenTexts turns that report into words with
 * the help of the same limits. LeftOutCourses applies the limits to the courses of a schedule, and
 * KeepCourses builds a smaller schedule from the rest, with a way back to the old course numbers.
 * Lunch is judged apart, by KeepsLunch, because it depends on how the chosen courses lie together.
 */
#include "search/limits_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule_builder.h"

namespace {

// Days count from 0 for Monday, while subjects and courses count from 1.
constexpr int MON = 0, TUE = 1, WED = 2, THU = 3, FRI = 4;

DaySet Days(std::initializer_list<int> days) {
  DaySet set;
  for (const int d : days) set.Add(d);
  return set;
}

// One course of one subject with the given slots.
Course CourseOf(std::initializer_list<PlannedSlot> slots) {
  // Subjects and courses are numbered from 1, so the only course is at [1][1]. It is returned by
  // value because the schedule ends with this function.
  Schedule s;
  AddSubject(s, {slots});
  return s.Subjects[1].Courses[1];
}

TEST(LimitsCheckTest, EachLimitAtItsEdges) {
  // Each set of limits holds one kind only, so a flag raised by another kind shows up as an error.
  StudentLimits busy;
  busy.Busy = {{Days({TUE}), 1800, 2200}};
  StudentLimits hours;
  hours.NotBefore = 900;
  hours.NotAfter = 1700;
  StudentLimits free;
  free.Free = Days({FRI});
  struct Case {
    const char* What;
    const StudentLimits* Limits;
    std::initializer_list<PlannedSlot> Slots;
    bool Busy, NotBefore, NotAfter, Free;
  };
  // Times are clock numbers such as 1801 for 18:01. Touching is allowed: a class ending at 1800
  // keeps clear of a busy time from 1800, and one ending at 1801 does not. A slot whose end lies
  // before its start is judged by the start alone, so 1900 to 1700 still hits the busy evening.
  // Slots starting with 7 or 8 are judged by the day in their second field.
  const Case cases[] = {
      {"ends as the busy time starts", &busy, {On(TUE, 1700, 1800)}, false, false, false, false},
      {"starts as it ends", &busy, {On(TUE, 2200, 2300)}, false, false, false, false},
      {"one minute into it", &busy, {On(TUE, 1700, 1801)}, true, false, false, false},
      {"its last minute", &busy, {On(TUE, 2159, 2300)}, true, false, false, false},
      {"inside", &busy, {On(TUE, 1900, 2000)}, true, false, false, false},
      {"around", &busy, {On(TUE, 1700, 2300)}, true, false, false, false},
      {"another day", &busy, {On(WED, 1900, 2000)}, false, false, false, false},
      {"a special slot on its day", &busy, {{7, TUE, 1900, 2000}}, true, false, false, false},
      {"a special slot on another", &busy, {{7, WED, 1900, 2000}}, false, false, false, false},
      {"a reversed slot is its start", &busy, {On(TUE, 1900, 1700)}, true, false, false, false},
      {"exactly at 9:00", &hours, {On(MON, 900, 950)}, false, false, false, false},
      {"at 8:59", &hours, {On(MON, 859, 950)}, false, true, false, false},
      {"ending at 17:00", &hours, {On(MON, 1600, 1700)}, false, false, false, false},
      {"ending at 17:01", &hours, {On(MON, 1600, 1701)}, false, false, true, false},
      {"both hours", &hours, {On(MON, 800, 850), On(WED, 1600, 1800)}, false, true, true, false},
      {"a special slot early", &hours, {{8, THU, 800, 850}}, false, true, false, false},
      {"a free day", &free, {On(MON, 900, 950), On(FRI, 900, 950)}, false, false, false, true},
      {"a special slot on it", &free, {{7, FRI, 900, 950}}, false, false, false, true},
      {"other days", &free, {On(THU, 900, 950)}, false, false, false, false},
      {"no class at all", &free, {}, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const BrokenLimits broken = LimitsBrokenBy(CourseOf(c.Slots), *c.Limits);
    EXPECT_EQ(!broken.Busy.empty(), c.Busy);
    EXPECT_EQ(broken.NotBefore, c.NotBefore);
    EXPECT_EQ(broken.NotAfter, c.NotAfter);
    EXPECT_EQ(broken.Free, c.Free);
    // Any() must agree with the four separate answers, so that callers can rely on it alone.
    EXPECT_EQ(broken.Any(), c.Busy || c.NotBefore || c.NotAfter || c.Free);
  }
}

TEST(LimitsCheckTest, NamesEveryLimitACourseBreaksInOrder) {
  StudentLimits limits;
  limits.Busy = {
      {Days({MON, WED, FRI}), 1200, 1300}, {Days({TUE}), 1800, 2200}, {Days({WED}), 800, 830}};
  limits.NotBefore = 900;
  limits.Free = Days({THU});
  limits.Lunch = LunchRule{1130, 1330, 30};  // never leaves a course out
  // The Wednesday class from 8:00 to 12:30 breaks three limits at once: busy times 0 and 2, and
  // the 9:00 start. The Tuesday class breaks busy time 1 and the Thursday one the free day.
  const Course course = CourseOf({On(WED, 800, 1230), On(TUE, 2100, 2200), {7, THU, 1400, 1500}});
  const BrokenLimits broken = LimitsBrokenBy(course, limits);
  // These are positions in limits.Busy, counted from 0 and in the order of that list, not of the
  // course's slots. BrokenTexts therefore needs the limits that the report was made with.
  EXPECT_EQ(broken.Busy, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(BrokenTexts(broken, limits),
            (std::vector<std::string>{"busy Mon,Wed,Fri 12:00-13:00", "busy Tue 18:00-22:00",
                                      "busy Wed 8:00-8:30", "not before 9:00", "free Thu"}));
}

TEST(LimitsCheckTest, LeavesOutCoursesAndKeepsTheRestWithTheirOwnNumbers) {
  Schedule s;
  AddSubject(
      s, {{On(MON, 900, 950)}, {On(TUE, 1900, 2000)}, {On(WED, 900, 950)}, {On(FRI, 800, 850)}});
  AddSubject(s, {{On(TUE, 1800, 1900)}, {On(MON, 700, 750)}});
  AddSubject(s, {{}});  // a course without classes breaks nothing
  s.Limits.Busy = {{Days({TUE}), 1800, 2200}};
  s.Limits.NotBefore = 800;
  {
    const LeftOutCourses left_out(s);
    EXPECT_EQ(left_out.Count(1), 1);
    EXPECT_EQ(left_out.Count(2), 2);
    EXPECT_EQ(left_out.Count(3), 0);
    EXPECT_EQ(left_out.Total(), 3);
    // Both courses of subject 2 fall out, for different reasons, and the texts below gather the
    // reasons of the whole subject. The 8:00 class of subject 1 stays, as it starts exactly at the
    // limit.
    EXPECT_EQ(left_out.EmptiedSubject(), 2);
    EXPECT_EQ(BrokenTexts(left_out.BrokenBySubject(2), s.Limits),
              (std::vector<std::string>{"busy Tue 18:00-22:00", "not before 8:00"}));
  }
  // Without the early limit the 7:00 course of subject 2 is kept again. The limits have changed,
  // so the left-out courses are worked out anew.
  s.Limits.NotBefore.reset();
  const LeftOutCourses left_out(s);
  EXPECT_EQ(left_out.EmptiedSubject(), 0);
  const KeptCourses kept = KeepCourses(s, left_out);
  EXPECT_EQ(kept.Kept->Subjects[1].CourseCount, 3);
  EXPECT_EQ(kept.Kept->Subjects[2].CourseCount, 1);
  // Kept courses close ranks: subject 1 loses course 2, so its old courses 1, 3 and 4 become 1, 2
  // and 3.
  EXPECT_EQ(kept.Kept->Subjects[1].Courses[2], s.Subjects[1].Courses[3]);
  EXPECT_EQ(kept.Kept->Limits, s.Limits);
  ChoiceVector choice{};
  choice[1] = 3;
  choice[2] = 1;
  choice[3] = 1;
  // ToOriginal undoes the renumbering subject by subject: kept course 3 of subject 1 was course 4,
  // and kept course 1 of subject 2 was course 2.
  const ChoiceVector own = kept.ToOriginal(choice);
  EXPECT_EQ(own[1], 4);
  EXPECT_EQ(own[2], 2);
  EXPECT_EQ(own[3], 1);
  // Without limits nothing is left out.
  s.Limits = {};
  EXPECT_EQ(LeftOutCourses(s).Total(), 0);
}

TEST(LimitsCheckTest, LunchNeedsAFreeStretchOnEveryDayWithAClass) {
  // A stretch of 30 minutes must be free between 11:30 and 13:30, in one piece.
  const LunchRule lunch{1130, 1330, 30};
  struct Case {
    const char* What;
    std::initializer_list<PlannedSlot> First;
    std::initializer_list<PlannedSlot> Second;
    bool Keeps;
  };
  // Gaps are real minutes, not differences of clock numbers: from 12:31 to 13:00 is 29 minutes,
  // although 1300 - 1231 is 69. In the case of the short gaps three pieces of 20 minutes are free,
  // an hour in total, yet none is long enough. One failing day is enough to refuse the
  // combination.
  const Case cases[] = {
      {"exactly the minutes free", {On(MON, 1130, 1230)}, {On(MON, 1300, 1330)}, true},
      {"one minute short", {On(MON, 1130, 1231)}, {On(MON, 1300, 1330)}, false},
      {"free at the window's end", {On(MON, 1100, 1300)}, {}, true},
      {"one minute short at the end", {On(MON, 1100, 1301)}, {}, false},
      {"free at its start", {On(MON, 1200, 1400)}, {}, true},
      {"classes outside the window", {On(MON, 800, 1130)}, {On(MON, 1330, 1500)}, true},
      {"the whole window taken", {On(MON, 1100, 1400)}, {}, false},
      {"short gaps that add up", {On(MON, 1150, 1210)}, {On(MON, 1230, 1310)}, false},
      {"overlapping classes", {On(MON, 1130, 1300)}, {On(MON, 1200, 1230)}, true},
      {"a day without lunch among days with it",
       {On(MON, 900, 950), On(TUE, 1130, 1330)},
       {On(WED, 1200, 1300)},
       false},
      {"a special slot counts on its day", {On(TUE, 1130, 1230)}, {{7, TUE, 1230, 1330}}, false},
      {"days without a class need nothing", {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Schedule s;
    AddSubject(s, {c.First});
    AddSubject(s, {c.Second});
    ChoiceVector choice{};
    choice[1] = choice[2] = 1;
    EXPECT_EQ(KeepsLunch(lunch, s, choice, 2), c.Keeps);
  }
  // A prefix is judged by its own subjects alone.
  Schedule s;
  AddSubject(s, {{On(MON, 1100, 1200)}});
  AddSubject(s, {{On(MON, 1200, 1330)}});
  ChoiceVector choice{};
  choice[1] = choice[2] = 1;
  // The last argument says how many subjects count. Subject 1 alone leaves 12:00 to 13:30 free;
  // with subject 2 the whole window is taken.
  EXPECT_TRUE(KeepsLunch(lunch, s, choice, 1));
  EXPECT_FALSE(KeepsLunch(lunch, s, choice, 2));
}

}  // namespace
