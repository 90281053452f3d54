// The fast engine with the student's limits, against the reference engine: the courses they
// leave out never searched, the lunch rule as a cut and at the last subject, on random terms
// with random limits, at every slice, on one and several threads.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "generators/random_limits.h"
#include "generators/random_schedule.h"
#include "search/fast_engine.h"
#include "search/limits_check.h"
#include "search/search_engine.h"

namespace {

using std::chrono::microseconds;

constexpr microseconds FOREVER{3'600'000'000LL};

void RunToEnd(SearchEngine& engine) {
  while (!engine.Run(FOREVER)) {
  }
}

std::string ListText(const BestList& list, int report) {
  std::ostringstream out;
  for (int r = 1; r <= report && r <= MAX_REPORT; ++r) {
    const BestEntry& e = list.Entries[r];
    out << r << ": " << int{e.Score.DayCount} << "d " << e.Score.TotalBreak << "/"
        << e.Score.LongestBreak;
    if (!IsEmpty(e)) {
      out << " [";
      for (int i = 0; i <= MAX_SUBJECTS; ++i)
        out << int{e.Choice[i]} << (i < MAX_SUBJECTS ? "," : "");
      out << "]";
    }
    out << "\n";
  }
  return out.str();
}

std::string Describe(const Schedule& schedule, const SearchOptions& options) {
  return DescribeOptions(options) + "\nlimits: " + LimitsText(schedule.Limits) + "\n" +
         DescribeSchedule(schedule);
}

// The reference engine moved on to exactly `count` combinations.
class ReferenceAfter {
 public:
  ReferenceAfter(const Schedule& schedule, const SearchOptions& options)
      : engine_(MakeReferenceEngine(schedule, options)), report_(options.ReportCount) {}
  std::string ListAfter(std::uint64_t count) {
    while (engine_->Examined() < count) {
      engine_->Run(SearchSlice{FOREVER, count - engine_->Examined()});
    }
    return ListText(engine_->Best(), report_);
  }

 private:
  std::unique_ptr<SearchEngine> engine_;
  int report_;
};

TEST(FastLimitsTest, GivesTheReferenceListWithRandomLimits) {
  struct Case {
    ScheduleProfile Profile;
    std::uint64_t MaxCombinations;
    int Seeds;
  };
  constexpr Case CASES[] = {
      {ScheduleProfile::Tiny, 30, 500},
      {ScheduleProfile::University, 5000, 500},
      {ScheduleProfile::ConflictSparse, 5000, 300},
      {ScheduleProfile::ConflictDense, 5000, 200},
      {ScheduleProfile::Hard, 20000, 300},
      {ScheduleProfile::Ties, 20000, 300},
  };
  constexpr int THREADS[] = {1, 2, 7};
  int lunch_kept_out = 0, left_out = 0;
  std::uint32_t seed = 50001;
  for (const Case& c : CASES) {
    for (int n = 0; n < c.Seeds; ++n, ++seed) {
      RandomScheduleSettings settings;
      settings.Profile = c.Profile;
      settings.MaxCombinations = c.MaxCombinations;
      Schedule schedule = RandomSchedule(seed, settings);
      schedule.Limits = RandomLimits(seed, schedule);
      const SearchOptions options = RandomOptions(seed);
      auto reference = MakeReferenceEngine(schedule, options);
      RunToEnd(*reference);
      const std::string want = ListText(reference->Best(), options.ReportCount);
      const int threads = THREADS[seed % 3];
      auto fast = MakeFastEngine(schedule, options, {threads, microseconds{0}, 1});
      RunToEnd(*fast);
      ASSERT_EQ(fast->Total(), reference->Total()) << seed;
      ASSERT_EQ(fast->Examined(), fast->Total()) << seed;
      ASSERT_EQ(ListText(fast->Best(), options.ReportCount), want)
          << "seed " << seed << ", " << threads << " threads, " << Describe(schedule, options);
      left_out += LeftOutCourses(schedule).Total() > 0;
      if (schedule.Limits.Lunch) {
        Schedule without = schedule;
        without.Limits.Lunch.reset();
        auto no_lunch = MakeReferenceEngine(without, options);
        RunToEnd(*no_lunch);
        lunch_kept_out += ListText(no_lunch->Best(), options.ReportCount) != want;
      }
    }
  }
  // The limits bite: they leave courses out, and the lunch rule changes many lists.
  EXPECT_GT(left_out, 600);
  EXPECT_GT(lunch_kept_out, 150);
}

// After every slice the list is the reference's after exactly the examined combinations, on
// one thread and on several, with lunch rules on big terms.
TEST(FastLimitsTest, ShowsTheReferenceListAfterEverySlice) {
  constexpr SearchSlice SLICE{FOREVER, 6};
  constexpr ScheduleProfile PROFILES[] = {ScheduleProfile::Hard, ScheduleProfile::University,
                                          ScheduleProfile::Ties};
  int searched = 0, partial = 0;
  for (std::uint32_t seed = 70001; seed < 72000 && searched < 24; ++seed) {
    RandomScheduleSettings settings;
    settings.Profile = PROFILES[seed % 3];
    settings.MaxCombinations = 200000;
    Schedule schedule = RandomSchedule(seed, settings);
    schedule.Limits = RandomLimits(seed, schedule);
    if (!schedule.Limits.Lunch)
      schedule.Limits.Lunch = LunchRule{1130, 1330, static_cast<int>(25 + seed % 40)};
    SearchOptions options = RandomOptions(seed);
    if (options.Mode > 1) options.Mode = static_cast<std::uint8_t>(seed % 2);
    if (options.MaxBreak < 0) options.MaxBreak = 200;
    if (seed % 2) options.ReportCount = MAX_REPORT;
    auto reference = MakeReferenceEngine(schedule, options);
    if (reference->Total() < 20000) continue;
    ++searched;
    const int threads = seed % 4 == 0 ? 1 : 3;
    auto fast = MakeFastEngine(schedule, options, {threads, microseconds{0}, 1});
    ReferenceAfter sequential(schedule, options);
    bool done = false;
    while (!done) {
      const std::uint64_t before = fast->Examined();
      done = fast->Run(SLICE);
      ASSERT_TRUE(done || fast->Examined() > before) << "seed " << seed;
      ASSERT_EQ(ListText(fast->Best(), options.ReportCount), sequential.ListAfter(fast->Examined()))
          << "seed " << seed << " after " << fast->Examined() << " of " << fast->Total() << ", "
          << threads << " threads, " << Describe(schedule, options);
      if (!done && threads == 1) ++partial;
    }
  }
  EXPECT_EQ(searched, 24);
  EXPECT_GT(partial, 100);
}

// Terms full of ties, with the remembered subtrees used from the smallest prefixes on and a
// lunch rule, checked after every step: two prefixes that leave lunch differently must not
// answer for each other.
TEST(FastLimitsTest, RemembersSubtreesOnlyForPrefixesThatLeaveTheSameLunch) {
  constexpr SearchSlice STEP{FOREVER, 1};
  for (std::uint32_t seed = 1; seed <= 800; ++seed) {
    RandomScheduleSettings settings;
    settings.Profile = ScheduleProfile::Ties;
    settings.MaxCombinations = 2000;
    Schedule schedule = RandomSchedule(seed, settings);
    schedule.Limits.Lunch =
        LunchRule{static_cast<TimeOfDay>(1100 + 5 * (seed % 7)),
                  static_cast<TimeOfDay>(1300 + 10 * (seed % 5)), 20 + static_cast<int>(seed % 50)};
    SearchOptions options = RandomOptions(seed);
    if (options.Mode > 1) options.Mode = static_cast<std::uint8_t>(seed % 2);
    options.ReportCount = static_cast<std::uint8_t>(8 + seed % 3);
    if (seed % 2) options.MaxBreak = static_cast<std::int16_t>(MAX_BREAK_RANGE.Max);
    auto fast = MakeFastEngine(schedule, options, {1, microseconds{0}, 1});
    ReferenceAfter sequential(schedule, options);
    bool done = false;
    while (!done) {
      done = fast->Run(STEP);
      ASSERT_EQ(ListText(fast->Best(), options.ReportCount), sequential.ListAfter(fast->Examined()))
          << "seed " << seed << " after " << fast->Examined() << ", "
          << Describe(schedule, options);
    }
  }
}

// Courses of one subject given as "day start finish" triples; subject by subject.
Schedule Term(std::initializer_list<std::initializer_list<const char*>> subjects) {
  Schedule schedule;
  for (const auto& courses : subjects) {
    Subject& subject = schedule.Subjects[++schedule.SubjectCount];
    subject.Name.Assign("S" + std::to_string(schedule.SubjectCount));
    for (const char* text : courses) {
      Course& course = subject.Courses[++subject.CourseCount];
      for (TimeSlot& slot : course.Slots) ClearSlot(slot);
      std::istringstream in(text);
      int day = 0, start = 0, finish = 0;
      while (in >> day >> start >> finish) {
        course.Slots[day] = {static_cast<std::uint8_t>(day), static_cast<TimeOfDay>(start),
                             static_cast<TimeOfDay>(finish)};
      }
    }
  }
  return schedule;
}

// Every combination has no lunch on Monday once the first two subjects are chosen: the cut
// stops there, and nothing below is entered or evaluated.
TEST(FastLimitsTest, APrefixWithoutLunchIsNotCompleted) {
  Schedule schedule =
      Term({{"0 1130 1230", "0 1140 1230"},
            {"0 1235 1330", "0 1235 1325"},
            {"1 800 850", "1 900 950", "1 1000 1050", "1 1400 1450", "1 1500 1550"},
            {"2 800 850", "2 900 950", "2 1000 1050", "2 1400 1450", "2 1500 1550"},
            {"3 800 850", "3 900 950", "3 1000 1050", "3 1400 1450", "3 1500 1550"},
            {"4 800 850", "4 900 950", "4 1000 1050", "4 1400 1450", "4 1500 1550"}});
  schedule.Limits.Lunch = LunchRule{1130, 1330, 30};
  SearchOptions options;
  SetDefaultOptions(options);
  options.MaxBreak = MAX_BREAK_RANGE.Max;
  auto fast = MakeFastEngine(schedule, options, {1, microseconds{0}, 1});
  RunToEnd(*fast);
  EXPECT_EQ(fast->Examined(), 2500u);
  EXPECT_TRUE(IsEmpty(fast->Best().Entries[1]));
  const FastWork work = WorkOf(*fast);
  EXPECT_LE(work.NodesEntered + work.LeavesEvaluated, 4u);
}

// Two courses whose classes fall on the same five-minute columns but not on the same minutes
// are no copies of each other under a lunch rule: 12:00 leaves 30 minutes of the window free,
// 12:02 leaves 32. And the last subject's course alone can take the lunch away.
TEST(FastLimitsTest, TheLunchRuleTellsMinutesApart) {
  struct Case {
    const char* What;
    Schedule Term;
    LunchRule Lunch;
  };
  const Case cases[] = {
      {"the same columns, other minutes",
       Term({{"1 900 950", "2 900 950"}, {"0 1200 1250", "0 1202 1250"}, {"0 800 850"}}),
       {1130, 1210, 31}},
      {"the last subject takes the lunch",
       Term({{"0 800 850", "0 1130 1200"}, {"1 900 950"}, {"0 1230 1330", "0 1205 1230"}}),
       {1130, 1330, 30}},
  };
  for (const Case& c : cases) {
    Schedule schedule = c.Term;
    schedule.Limits.Lunch = c.Lunch;
    for (int mode = 0; mode <= 1; ++mode) {
      SearchOptions options;
      SetDefaultOptions(options);
      options.Mode = static_cast<std::uint8_t>(mode);
      options.ReportCount = 4;
      auto reference = MakeReferenceEngine(schedule, options);
      RunToEnd(*reference);
      ASSERT_FALSE(IsEmpty(reference->Best().Entries[1])) << c.What;
      auto fast = MakeFastEngine(schedule, options, {1, microseconds{0}, 1});
      RunToEnd(*fast);
      EXPECT_EQ(ListText(fast->Best(), 4), ListText(reference->Best(), 4)) << c.What << " " << mode;
    }
  }
}

}  // namespace
