/*
 * Compares the reference search engine with a slow, independent answer and with itself when it is
 * run in slices. Oracle walks through the combinations of a schedule, keeps the acceptable ones
 * and sorts them; ExpectSameList then compares that list with the engine's. Random schedules,
 * options and limits cover the breadth, and small hand-made schedules pin down limits, lunch, an
 * emptied subject and ties. An engine is made from a schedule and its options, then Run is called
 * until it returns true, and only then is Best compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "generators/random_limits.h"
#include "generators/random_schedule.h"
#include "schedule_builder.h"
#include "search/evaluation.h"
#include "search/limits_check.h"
#include "search/search_engine.h"

namespace {

// Scores are compared for each reported place, so both lists must also run out at the same one.
// The choice of an empty entry carries no meaning and is skipped. A failed ASSERT leaves only this
// function, not the calling test.
void ExpectSameList(const BestList& a, const BestList& b, int report) {
  for (int r = 1; r <= report; ++r) {
    ASSERT_EQ(a.Entries[r].Score, b.Entries[r].Score) << "entry " << r;
    if (!IsEmpty(a.Entries[r])) {
      ASSERT_EQ(a.Entries[r].Choice, b.Entries[r].Choice) << "entry " << r;
    }
  }
}

// What the best list must hold, worked out another way: every acceptable combination in
// odometer order, sorted stably by the mode's key, the first ReportCount of them. With limits,
// a combination with a course that breaks one, or without lunch, is not acceptable.
BestList Oracle(const Schedule& s, const SearchOptions& o) {
  struct Found {
    ComboScore score;
    ChoiceVector choice;
  };
  std::vector<Found> found;
  Candidate c;
  ResetChoices(c.Choice);
  for (;;) {
    // CountDays and EvaluateByIntervals together fill in the score that the tests below read.
    CountDays(s, c);
    EvaluateByIntervals(s, c);
    bool within_limits =
        !s.Limits.Lunch || KeepsLunch(*s.Limits.Lunch, s, c.Choice, s.SubjectCount);
    // The courses are judged one by one under their original numbers, with no smaller schedule in
    // between, so the engine's renumbering is put to the test as well.
    for (int i = 1; i <= s.SubjectCount; ++i) {
      within_limits =
          within_limits && !LimitsBrokenBy(s.Subjects[i].Courses[c.Choice[i]], s.Limits).Any();
    }
    // Mode 0 ignores the day limit, and mode 1 requires it. A negative TotalBreak rules a
    // combination out in either mode. LongestBreak is multiplied by 5 before it meets MaxBreak: a
    // value of 2, as scored for 9:50 to 10:00 in the test of ties, counts as 10.
    const bool acceptable = (o.Mode == 0 || (o.Mode == 1 && c.Score.DayCount <= o.DayLimit)) &&
                            c.Score.TotalBreak >= 0 && 5 * c.Score.LongestBreak <= o.MaxBreak &&
                            within_limits;
    if (acceptable) found.push_back({c.Score, c.Choice});
    // Steps like an odometer with the last subject turning fastest: a wheel past its last course
    // goes back to 1 and carries to the subject before it. When the carry runs past subject 1, all
    // combinations have been seen.
    int k = s.SubjectCount;
    while (k >= 1 && ++c.Choice[k] > s.Subjects[k].CourseCount) c.Choice[k--] = 1;
    if (k < 1) break;
  }
  // Mode 0 puts fewer days first and then the shorter total break; mode 1 looks at the break
  // alone. The sort has to be stable, because equal keys must stay in odometer order.
  std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
    if (o.Mode == 0 && a.score.DayCount != b.score.DayCount) {
      return a.score.DayCount < b.score.DayCount;
    }
    return a.score.TotalBreak < b.score.TotalBreak;
  });
  BestList list;
  // Places beyond the number of combinations found stay empty, as in the engine's list.
  MakeEmpty(list);
  for (int r = 1; r <= o.ReportCount && r <= static_cast<int>(found.size()); ++r) {
    list.Entries[r] = {found[r - 1].score, found[r - 1].choice};
  }
  return list;
}

TEST(ReferenceEngineTest, SlicedRunsGiveTheListOfOneRunAndOfTheSortedOrder) {
  constexpr ScheduleProfile PROFILES[] = {ScheduleProfile::University,
                                          ScheduleProfile::ConflictDense,
                                          ScheduleProfile::ConflictSparse, ScheduleProfile::Tiny};
  for (ScheduleProfile profile : PROFILES) {
    RandomScheduleSettings settings;
    settings.Profile = profile;
    settings.MaxCombinations = 12000;
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      const Schedule s = RandomSchedule(seed, settings);
      const SearchOptions o = RandomOptions(seed);
      SCOPED_TRACE(DescribeOptions(o) + "\n" + DescribeSchedule(s));
      auto whole = MakeReferenceEngine(s, o);
      ASSERT_TRUE(whole->Run(std::chrono::hours(1)));
      ASSERT_EQ(whole->Examined(), whole->Total());
      auto sliced = MakeReferenceEngine(s, o);
      std::uint64_t before = 0;
      // Slices of a few hundred combinations, wherever they fall.
      const SearchSlice slice{std::chrono::hours(1), 300 + seed};
      while (!sliced->Run(slice)) {
        // An unfinished slice must have used up exactly its steps and still have work left. A
        // slice that ends on the very last combination therefore has to return true at once.
        ASSERT_EQ(sliced->Examined(), before + slice.Steps);
        ASSERT_LT(sliced->Examined(), sliced->Total());
        before = sliced->Examined();
      }
      ASSERT_TRUE(sliced->Done());
      ExpectSameList(whole->Best(), sliced->Best(), o.ReportCount);
      ExpectSameList(whole->Best(), Oracle(s, o), o.ReportCount);
    }
  }
}

TEST(ReferenceEngineTest, KeepsRandomLimitsAndCountsTheKeptCourses) {
  RandomScheduleSettings settings;
  settings.MaxCombinations = 6000;
  int left_out = 0, emptied = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    // A third of the seeds draw tiny schedules, and the mode alternates with the seed, so both
    // sort orders are covered.
    settings.Profile = seed % 3 == 0 ? ScheduleProfile::Tiny : ScheduleProfile::University;
    Schedule s = RandomSchedule(seed, settings);
    s.Limits = RandomLimits(seed, s);
    SearchOptions o = RandomOptions(seed);
    o.Mode = static_cast<std::uint8_t>(seed % 2);
    SCOPED_TRACE(DescribeOptions(o) + "\n" + LimitsText(s.Limits) + "\n" + DescribeSchedule(s));
    const LeftOutCourses out(s);
    std::uint64_t kept = 1;
    // The engine's total is the product of the kept courses per subject, and one emptied subject
    // makes it 0. Lunch does not lower it: combinations without lunch are still examined and then
    // refused.
    for (int i = 1; i <= s.SubjectCount; ++i) kept *= s.Subjects[i].CourseCount - out.Count(i);
    left_out += out.Total() > 0;
    emptied += out.EmptiedSubject() != 0;
    auto engine = MakeReferenceEngine(s, o);
    EXPECT_EQ(engine->Total(), kept);
    const SearchSlice slice{std::chrono::hours(1), 97};
    while (!engine->Run(slice)) {
    }
    EXPECT_EQ(engine->Examined(), kept);
    ExpectSameList(engine->Best(), Oracle(s, o), o.ReportCount);
  }
  // The draws reach both edges.
  EXPECT_GT(left_out, 20);
  EXPECT_GT(emptied, 2);
}

TEST(ReferenceEngineTest, LimitsLeaveOutCoursesAndCombinationsWithoutLunch) {
  Schedule s;
  // Course 1 breaks the busy evening; courses 2 and 3 are kept as courses 2 and 3.
  AddSubject(s, {{On(1, 1900, 2000)}, {On(0, 900, 950)}, {On(0, 1100, 1225)}});
  AddSubject(s, {{On(0, 1230, 1330)}, {On(0, 1000, 1050)}});
  // Bit 1 of the set is day 1, the day of the evening course. Two courses remain in each subject,
  // hence a total of 4.
  s.Limits.Busy = {{DaySet{0b10}, 1800, 2200}};
  SearchOptions o;
  SetDefaultOptions(o);
  o.ReportCount = 4;
  {
    auto engine = MakeReferenceEngine(s, o);
    engine->Run(std::chrono::hours(1));
    EXPECT_EQ(engine->Total(), 4u);
    // Every kept combination fits, best (no break) first, the courses' own numbers.
    const BestList& best = engine->Best();
    EXPECT_EQ(best.Entries[1].Choice[1], 3);
    EXPECT_EQ(best.Entries[1].Choice[2], 1);
    // The five minutes from 12:25 to 12:30 score as no break at all.
    EXPECT_EQ(best.Entries[1].Score, (ComboScore{0, 0, 1}));
    EXPECT_FALSE(IsEmpty(best.Entries[4]));
  }
  // Half an hour for lunch within 11:30-13:30: 11:00-12:25 with 12:30-13:30 leaves five
  // minutes, so the best combination is turned away like a clash; the others keep theirs.
  s.Limits.Lunch = LunchRule{1130, 1330, 30};
  // A new engine is made because the limits have changed. The total stays 4, since no further
  // course is left out, but only three combinations reach the list.
  auto engine = MakeReferenceEngine(s, o);
  engine->Run(std::chrono::hours(1));
  EXPECT_EQ(engine->Total(), 4u);
  const BestList& best = engine->Best();
  for (int r = 1; r <= 3; ++r) {
    ASSERT_FALSE(IsEmpty(best.Entries[r])) << r;
    EXPECT_FALSE(best.Entries[r].Choice[1] == 3 && best.Entries[r].Choice[2] == 1) << r;
  }
  EXPECT_TRUE(IsEmpty(best.Entries[4]));
}

TEST(ReferenceEngineTest, ALimitThatEmptiesASubjectLeavesNothingToSearch) {
  Schedule s;
  AddSubject(s, {{On(0, 900, 950)}});
  AddSubject(s, {{On(4, 900, 950)}, {On(4, 1000, 1050)}});
  // Both courses of subject 2 lie on day 4, so it has none left. The engine must be done before
  // the first Run, and Run must return true without examining anything.
  s.Limits.Free = DaySet{0b10000};  // Friday
  SearchOptions o;
  SetDefaultOptions(o);
  auto engine = MakeReferenceEngine(s, o);
  EXPECT_EQ(engine->Total(), 0u);
  EXPECT_TRUE(engine->Done());
  EXPECT_TRUE(engine->Run(std::chrono::hours(1)));
  EXPECT_EQ(engine->Examined(), 0u);
  EXPECT_TRUE(IsEmpty(engine->Best().Entries[1]));
}

TEST(ReferenceEngineTest, SearchesTheSmallestSchedulesAndStopsWhenDone) {
  Schedule s;
  AddSubject(s, {{On(0, 900, 950)}});
  SearchOptions o;
  SetDefaultOptions(o);
  auto engine = MakeReferenceEngine(s, o);
  EXPECT_EQ(engine->Total(), 1u);
  EXPECT_FALSE(engine->Done());
  // Even with no time at all, Run has to make progress, or a caller that loops until it returns
  // true would never finish. The second call finds nothing to do and must not count the
  // combination again.
  EXPECT_TRUE(engine->Run(std::chrono::microseconds(0)));
  EXPECT_TRUE(engine->Run(std::chrono::microseconds(0)));
  EXPECT_EQ(engine->Examined(), 1u);
  EXPECT_EQ(engine->Best().Entries[1].Score, (ComboScore{0, 0, 1}));
  EXPECT_TRUE(IsEmpty(engine->Best().Entries[2]));
}

TEST(ReferenceEngineTest, ListsOfTiesFollowTheOdometer) {
  // Three identical sections of one subject and two of another: every combination ties, so
  // the list holds the first ones in odometer order.
  Schedule s;
  AddSubject(s, {{On(0, 900, 950)}, {On(0, 900, 950)}, {On(0, 900, 950)}});
  AddSubject(s, {{On(0, 1000, 1050)}, {On(0, 1000, 1050)}});
  SearchOptions o;
  SetDefaultOptions(o);
  // There are 3 x 2 = 6 combinations for four places. A later tie must not push out an earlier
  // one, so (3, 1) and (3, 2) are the two that miss the list.
  o.ReportCount = 4;
  auto engine = MakeReferenceEngine(s, o);
  engine->Run(std::chrono::hours(1));
  const std::pair<int, int> expected[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(engine->Best().Entries[r].Choice[1], expected[r - 1].first) << r;
    EXPECT_EQ(engine->Best().Entries[r].Choice[2], expected[r - 1].second) << r;
    EXPECT_EQ(engine->Best().Entries[r].Score, (ComboScore{2, 2, 1}));
  }
}

}  // namespace
