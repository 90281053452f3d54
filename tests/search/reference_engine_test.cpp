/*
 * Checks the whole search by running the reference engine in one go, running it again in slices,
 * and comparing both lists with one obtained by collecting and sorting. Random schedules and
 * options cover the general case; two small fixed schedules pin down completion and the order of
 * ties. Lists are compared entry by entry from 1 to ReportCount.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "generators/random_schedule.h"
#include "schedule_builder.h"
#include "search/evaluation.h"
#include "search/search_engine.h"

namespace {

void ExpectSameList(const BestList& a, const BestList& b, int report) {
  for (int r = 1; r <= report; ++r) {
    ASSERT_EQ(a.Entries[r].Score, b.Entries[r].Score) << "entry " << r;
    // Empty entries need only equal scores; their choices carry no result. A failed ASSERT leaves
    // this helper but not the test that called it.
    if (!IsEmpty(a.Entries[r])) {
      ASSERT_EQ(a.Entries[r].Choice, b.Entries[r].Choice) << "entry " << r;
    }
  }
}

// What the best list must hold, worked out another way: every acceptable combination in
// odometer order, sorted stably by the mode's key, the first ReportCount of them.
BestList Oracle(const Schedule& s, const SearchOptions& o) {
  struct Found {
    ComboScore score;
    ChoiceVector choice;
  };
  std::vector<Found> found;
  Candidate c;
  ResetChoices(c.Choice);
  for (;;) {
    CountDays(s, c);
    EvaluateByIntervals(s, c);
    // A total below zero marks an overlap. The longest break counts steps of five minutes, hence
    // the factor 5 against MaxBreak.
    const bool acceptable = (o.Mode == 0 || (o.Mode == 1 && c.Score.DayCount <= o.DayLimit)) &&
                            c.Score.TotalBreak >= 0 && 5 * c.Score.LongestBreak <= o.MaxBreak;
    if (acceptable) found.push_back({c.Score, c.Choice});
    // Steps the last subject first and carries to the left on overflow; k drops below 1 once every
    // subject has wrapped round.
    int k = s.SubjectCount;
    while (k >= 1 && ++c.Choice[k] > s.Subjects[k].CourseCount) c.Choice[k--] = 1;
    if (k < 1) break;
  }
  // Stability matters: combinations with equal keys must stay in odometer order, as the engine
  // keeps the one found first ahead.
  std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) {
    if (o.Mode == 0 && a.score.DayCount != b.score.DayCount) {
      return a.score.DayCount < b.score.DayCount;
    }
    return a.score.TotalBreak < b.score.TotalBreak;
  });
  BestList list;
  MakeEmpty(list);
  // The list counts from 1 and the vector from 0. Entries beyond the found combinations stay as
  // MakeEmpty left them.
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
        // An unfinished slice must use up its steps exactly: with seed 1 the count goes 301, 602,
        // 903. The hour is long enough that the step limit ends the slice.
        ASSERT_EQ(sliced->Examined(), before + slice.Steps);
        // A slice that reaches the last combination must report completion itself, not leave it to
        // an empty extra run.
        ASSERT_LT(sliced->Examined(), sliced->Total());
        before = sliced->Examined();
      }
      ASSERT_TRUE(sliced->Done());
      ExpectSameList(whole->Best(), sliced->Best(), o.ReportCount);
      ExpectSameList(whole->Best(), Oracle(s, o), o.ReportCount);
    }
  }
}

TEST(ReferenceEngineTest, SearchesTheSmallestSchedulesAndStopsWhenDone) {
  Schedule s;
  AddSubject(s, {{On(0, 900, 950)}});
  SearchOptions o;
  SetDefaultOptions(o);
  auto engine = MakeReferenceEngine(s, o);
  EXPECT_EQ(engine->Total(), 1u);
  EXPECT_FALSE(engine->Done());
  // Even a time budget of zero must make progress, here through the only combination. The second
  // call must report completion again without raising the count.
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
  // There are 3 * 2 = 6 tied combinations for 4 places, so 3,1 and 3,2 must be left out.
  o.ReportCount = 4;
  auto engine = MakeReferenceEngine(s, o);
  engine->Run(std::chrono::hours(1));
  const std::pair<int, int> expected[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(engine->Best().Entries[r].Choice[1], expected[r - 1].first) << r;
    EXPECT_EQ(engine->Best().Entries[r].Choice[2], expected[r - 1].second) << r;
    // The gap from 9:50 to 10:00 is two steps of five minutes, which is both the total and the
    // longest break, on one day.
    EXPECT_EQ(engine->Best().Entries[r].Score, (ComboScore{2, 2, 1}));
  }
}

}  // namespace
