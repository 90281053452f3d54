/*
 * Checks two ways of scoring a candidate against each other and against worked results:
 * EvaluateCandidate, which goes through a DayRaster, and EvaluateByIntervals, which needs no
 * raster. Times map to columns, and breaks are counted in columns of five minutes. Fixed cases
 * give each form a fresh raster or candidate, while the later tests reuse one raster for
 * successive candidates, because what an earlier candidate leaves behind is part of the behaviour.
 * The random comparison therefore skips the early starts for which the two forms may differ.
 */
#include "search/evaluation.h"

#include <gtest/gtest.h>

#include <vector>

#include "generators/random_schedule.h"
#include "schedule_builder.h"
#include "search/day_raster.h"

namespace {

// Times are hour * 100 + minute, and the column is 100 + time / 5, rounded. So 13:07 gives 100 +
// 261.4, column 361, and 13:08 gives 100 + 261.6, column 362. An hour spans 20 columns although
// its minutes need only 12, which leaves unused columns before the next hour.
TEST(TimeColumnTest, RoundsToTheNearestFiveMinuteColumn) {
  struct Case {
    TimeOfDay time;
    int column;
  };
  constexpr Case CASES[] = {{0, 100},    {2, 100},    {3, 101},    {7, 101},    {8, 102},
                            {900, 280},  {950, 290},  {1000, 300}, {1307, 361}, {1308, 362},
                            {1052, 310}, {1053, 311}, {2400, 580}, {-2, 100},   {-3, 99}};
  for (const Case& c : CASES) EXPECT_EQ(TimeColumn(c.time), c.column) << c.time;
}

TEST(TimeColumnTest, CountsOnlyTheColumnsOfMinutesFiveToSixty) {
  // Columns 280 (9:00) .. 300 (10:00): 281..292 are minutes 5..60 of hour 9.
  for (int x = 280; x <= 300; ++x) EXPECT_EQ(IsCountedColumn(x), x >= 281 && x <= 292) << x;
  // The pattern repeats every 20 columns, below zero as well: -19 lies 15 periods before 281,
  // which counts, and -20 lies 15 periods before 280, which does not.
  EXPECT_TRUE(IsCountedColumn(-19));
  EXPECT_FALSE(IsCountedColumn(-20));
}

// One candidate (course 1 of every subject), each subject one course of the slots given.
struct Case {
  const char* what;
  std::vector<std::vector<PlannedSlot>> subjects;
  std::int32_t total_break;  // CONFLICT_BREAK for an overlap
  // Compared only when total_break is not CONFLICT_BREAK, so the 0 in the overlap cases is a
  // filler.
  std::int32_t longest_break;
  int days;
};

// Gives each subject a single course, so the choice vector of all ones from ResetChoices selects
// exactly the classes listed in the case.
Schedule Build(const Case& c) {
  Schedule s;
  for (const auto& slots : c.subjects) {
    const int i = ++s.SubjectCount;
    s.Subjects[i].CourseCount = 1;
    // Every slot is cleared first, so those the case does not mention hold no class.
    for (TimeSlot& slot : s.Subjects[i].Courses[1].Slots) ClearSlot(slot);
    for (const PlannedSlot& planned : slots) {
      s.Subjects[i].Courses[1].Slots[planned.Slot] = {static_cast<std::uint8_t>(planned.Day),
                                                      planned.Start, planned.Finish};
    }
  }
  return s;
}

// A break is the number of counted columns strictly between two classes. For 13:30 to 14:15 these
// are columns 367 to 382: 367..372 and 381..382 count, which gives 8. For 9:50 to 12:00 they are 2
// + 12 + 12 = 26. Classes that share a column overlap, so 10:50 and 10:52, both column 310,
// conflict, while 10:53 falls in column 311 and leaves a break of 0.
const Case CASES[] = {
    {"ten minutes between classes", {{On(0, 900, 950)}, {On(0, 1000, 1050)}}, 2, 2, 1},
    {"the start column belongs to the class", {{On(2, 1230, 1330)}, {On(2, 1415, 1500)}}, 8, 8, 1},
    {"a class starting when another ends overlaps",
     {{On(0, 1000, 1050)}, {On(0, 1050, 1140)}},
     CONFLICT_BREAK,
     0,
     1},
    {"10:50 and 10:52 share a column",
     {{On(0, 1000, 1050)}, {On(0, 1052, 1140)}},
     CONFLICT_BREAK,
     0,
     1},
    {"10:50 and 10:53 touch without a break", {{On(0, 1000, 1050)}, {On(0, 1053, 1140)}}, 0, 0, 1},
    {"two days with gaps of 4 and 6",
     {{On(0, 900, 950), On(1, 900, 950)}, {On(0, 1015, 1100), On(1, 1025, 1100)}},
     10,
     6,
     2},
    {"two gaps on one day",
     {{On(3, 800, 850)}, {On(3, 900, 950)}, {On(3, 1200, 1250)}},
     2 + 26,
     26,
     1},
    {"a single class", {{On(4, 900, 1200)}}, 0, 0, 1},
    {"a week without classes", {{}, {}}, 0, 0, 0},
    {"an overlap still counts its days",
     {{On(0, 900, 1000), On(4, 900, 950)}, {On(0, 930, 1030)}},
     CONFLICT_BREAK,
     0,
     2},
    {"a special slot sharing a column with its own weekday slot",
     {{On(1, 1000, 1100), {7, 1, 1100, 1200}}},
     CONFLICT_BREAK,
     0,
     1},
    {"a special slot on its own day", {{{7, 4, 1400, 1550}}}, 0, 0, 1},
    {"special slots on other days add their days",
     {{On(0, 900, 950), {7, 5, 900, 950}, {8, 6, 900, 950}}},
     0,
     0,
     3},
    {"a special slot enclosing the weekday slot",
     {{On(2, 1000, 1100), {8, 2, 900, 1200}}},
     CONFLICT_BREAK,
     0,
     1},
    {"a reversed slot covers its start column",
     {{{0, 0, 1000, 900}}, {On(0, 1003, 1100)}},
     0,
     0,
     1},
    {"a reversed slot still overlaps at its start",
     {{{0, 0, 1000, 900}}, {On(0, 1000, 1100)}},
     CONFLICT_BREAK,
     0,
     1},
    {"a class until midnight", {{On(6, 2200, 2300)}, {On(6, 2330, 2400)}}, 5, 5, 1},
};

TEST(EvaluationTest, PixelAndIntervalFormsGiveTheExpectedScores) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    const Schedule s = Build(c);
    Candidate by_pixels;
    ResetChoices(by_pixels.Choice);
    // Copied before any scoring, so neither form can pass by finding the other's result in its
    // candidate.
    Candidate by_intervals = by_pixels;
    DayRaster raster;
    EvaluateCandidate(raster, s, by_pixels);
    EvaluateByIntervals(s, by_intervals);
    CountDays(s, by_intervals);
    EXPECT_EQ(by_pixels.Score.TotalBreak, c.total_break);
    EXPECT_EQ(by_intervals.Score.TotalBreak, c.total_break);
    // An overlap settles the verdict through TotalBreak alone; the longest break is left unchecked
    // then.
    if (c.total_break != CONFLICT_BREAK) {
      EXPECT_EQ(by_pixels.Score.LongestBreak, c.longest_break);
      EXPECT_EQ(by_intervals.Score.LongestBreak, c.longest_break);
    }
    // Days are checked for overlaps too, since CountDays works from the classes and not from the
    // breaks.
    EXPECT_EQ(by_intervals.Score.DayCount, c.days);
  }
}

// The pixel procedure keeps what the page does at its left edge: column 100 (0:00..0:02) and
// 101 (0:03..0:07) are never cleared, so an earlier candidate's class there stays for the
// later ones. The interval form treats such times as plain early classes.
TEST(EvaluationTest, EdgeColumnsKeepEarlierCandidatesOnThePixelRaster) {
  struct EdgeCase {
    const char* what;
    TimeOfDay first_start;   // the earlier candidate's Monday class, to 0:30
    TimeOfDay second_start;  // the later candidate: this class to 0:30 and one at 9:00..9:50
    std::int32_t pixel_total;
    std::int32_t interval_total;
  };
  // From 0:30 (column 106) to 9:00 (column 280): counted columns 107..112, 121..132, ...
  constexpr std::int32_t EARLY_GAP = 6 + 8 * 12;
  constexpr EdgeCase EDGE_CASES[] = {
      {"column 100 stays drawn", 0, 1, CONFLICT_BREAK, EARLY_GAP},
      {"column 101 stays drawn", 5, 3, CONFLICT_BREAK, EARLY_GAP},
      {"0:08 is cleared like any later time", 8, 8, EARLY_GAP, EARLY_GAP},
  };
  // The first candidate takes course 1 of both subjects and draws only the early Monday class, as
  // course 1 of subject 2 is empty. The second takes course 2 of both. With starts 0:00 and 0:01
  // both classes begin in column 100, so the pixel left by the first reads as an overlap for the
  // second. With 0:08 the start is column 102, which is cleared, and both forms give 6 + 96 = 102.
  for (const EdgeCase& c : EDGE_CASES) {
    SCOPED_TRACE(c.what);
    Schedule s;
    AddSubject(s, {{On(0, c.first_start, 30)}, {On(0, c.second_start, 30), On(1, 900, 950)}});
    AddSubject(s, {{}, {On(0, 900, 950)}});
    // One raster must serve both candidates; a new one for the second would hide the leftover
    // pixel.
    DayRaster raster;
    Candidate first;
    ResetChoices(first.Choice);
    EvaluateCandidate(raster, s, first);
    Candidate second = first;
    second.Choice[1] = 2;
    second.Choice[2] = 2;
    EvaluateCandidate(raster, s, second);
    EXPECT_EQ(second.Score.TotalBreak, c.pixel_total);
    EvaluateByIntervals(s, second);
    EXPECT_EQ(second.Score.TotalBreak, c.interval_total);
  }
}

// Tells whether a candidate avoids the uncleared edge columns: 0:08 is the first time that rounds
// to column 102. Slots without a day are skipped, as their start means nothing.
bool StartsLate(const Schedule& s, const Candidate& c) {
  for (int i = 1; i <= s.SubjectCount; ++i) {
    for (const TimeSlot& slot : s.Subjects[i].Courses[c.Choice[i]].Slots) {
      if (slot.Day != NO_DAY && slot.Start < 8) return false;
    }
  }
  return true;
}

// Every combination of many random schedules, evaluated one after another on one raster as
// the search does, agrees with the interval form as long as its classes start at 0:08 or
// later. Candidates with earlier starts are not drawn: they would leave pixels in the
// uncleared edge columns.
TEST(EvaluationTest, PixelProcedureAgreesWithIntervalsOnRandomSchedules) {
  struct Profile {
    ScheduleProfile profile;
    bool early;
  };
  constexpr Profile PROFILES[] = {{ScheduleProfile::University, false},
                                  {ScheduleProfile::ConflictDense, true},
                                  {ScheduleProfile::ConflictSparse, false},
                                  {ScheduleProfile::Tiny, true}};
  long compared = 0, valid = 0;
  for (const Profile& p : PROFILES) {
    RandomScheduleSettings settings;
    settings.Profile = p.profile;
    settings.AllowEarlyStarts = p.early;
    settings.MaxCombinations = 1500;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      const Schedule s = RandomSchedule(seed, settings);
      // Shared by all combinations of one schedule, so pixels wrongly left by one candidate would
      // show up as a difference in a later one.
      DayRaster raster;
      Candidate by_pixels;
      ResetChoices(by_pixels.Choice);
      Candidate by_intervals = by_pixels;
      do {
        // The loop condition steps only by_pixels, so its choice has to be carried over each time.
        by_intervals.Choice = by_pixels.Choice;
        // In a do-while loop, continue jumps to the condition, so the odometer still advances past
        // a skipped candidate.
        if (!StartsLate(s, by_pixels)) continue;
        EvaluateCandidate(raster, s, by_pixels);
        EvaluateByIntervals(s, by_intervals);
        ++compared;
        ASSERT_EQ(by_pixels.Score.TotalBreak, by_intervals.Score.TotalBreak)
            << "seed " << seed << "\n"
            << DescribeSchedule(s);
        if (by_pixels.Score.TotalBreak == CONFLICT_BREAK) continue;
        ++valid;
        ASSERT_EQ(by_pixels.Score.LongestBreak, by_intervals.Score.LongestBreak)
            << "seed " << seed << "\n"
            << DescribeSchedule(s);
      } while ([&] {
        // Steps the odometer, last subject fastest.
        for (int k = s.SubjectCount; k >= 1; --k) {
          // A subject that runs past its last course returns to 1 and carries into the subject
          // before it: with counts 3 and 2, the choice 1,2 becomes 2,1. When subject 1 overflows
          // as well, the walk is over.
          if (++by_pixels.Choice[k] <= s.Subjects[k].CourseCount) return true;
          by_pixels.Choice[k] = 1;
        }
        return false;
      }());
    }
  }
  // Both verdicts must have been exercised for the comparison to mean anything.
  EXPECT_GT(valid, 0);
  // The difference is the number of candidates with an overlap.
  EXPECT_GT(compared - valid, 0);
}

}  // namespace
