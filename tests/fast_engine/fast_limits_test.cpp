// The fast engine with the student's limits, against the reference engine: the courses they
// leave out never searched, the lunch rule as a cut and at the last subject, on random terms
// with random limits, at every slice, on one and several threads.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "generators/random_limits.h"
#include "generators/random_schedule.h"
#include "private/fast_lunch.h"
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
  FastWork one_thread;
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
      if (threads == 1) one_thread += WorkOf(*fast);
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
  // The lunch rule's cuts and the courses left out only save work (see the engine's test).
  EXPECT_LE(one_thread.NodesEntered, 9676u);
  EXPECT_LE(one_thread.LeavesEvaluated, 2612u);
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

// The lunch rule's part of a remembered prefix's key, on its own: prefixes with the same key
// (and the same days) keep lunch with exactly the same later choices, and a prefix that lies
// within another's runs keeps it with none that the other does not; a completion is judged as
// KeepsLunch judges it. The terms' classes start and end a minute either side of where a lunch
// of the rule's minutes would, so that one minute tells the keys apart.
// Gives `check` every completion of the subjects after `depth`, the same courses added to both
// prefixes `a` and `b` (one prefix given twice for a verdict on each of its completions).
void ForEachCompletion(const Schedule& schedule, int subjects, int depth, ChoiceVector a,
                       ChoiceVector b,
                       const std::function<void(const ChoiceVector&, const ChoiceVector&)>& check) {
  const auto complete = [&](auto&& self, int j) -> void {
    if (j > subjects) {
      check(a, b);
      return;
    }
    for (int c = 1; c <= schedule.Subjects[j].CourseCount; ++c) {
      a[static_cast<std::size_t>(j)] = b[static_cast<std::size_t>(j)] =
          static_cast<std::uint8_t>(c);
      self(self, j + 1);
    }
  };
  complete(complete, depth + 1);
}

TEST(FastLimitsTest, TheLunchKeyAndRunsOfPrefixesAnswerForTheirCompletions) {
  int compared = 0, within_compared = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int minutes = 20 + 5 * pick(4);
    const LunchRule lunch{1130, static_cast<TimeOfDay>(1230 + 15 * pick(4)), minutes};
    // Edges near the window's ends and a lunch's length from them, a minute either way.
    std::vector<int> edges;
    for (const int at : {690, 690 + minutes, 720, 720 + minutes, 750, 780})
      for (const int off : {-1, 0, 1}) edges.push_back(at + off);
    Schedule schedule;
    schedule.Limits.Lunch = lunch;
    const int subjects = 4;
    for (int i = 1; i <= subjects; ++i) {
      Subject& subject = schedule.Subjects[++schedule.SubjectCount];
      subject.CourseCount = static_cast<std::uint8_t>(2 + pick(3));
      for (int c = 1; c <= subject.CourseCount; ++c) {
        Course& course = subject.Courses[c];
        for (TimeSlot& slot : course.Slots) ClearSlot(slot);
        for (int day = 0; day < 2; ++day) {
          if (pick(3) == 0) continue;
          int start = edges[static_cast<std::size_t>(pick(static_cast<int>(edges.size())))];
          int finish = edges[static_cast<std::size_t>(pick(static_cast<int>(edges.size())))];
          if (finish < start) std::swap(start, finish);
          if (finish == start) finish += 10;
          course.Slots[day] = {static_cast<std::uint8_t>(day),
                               static_cast<TimeOfDay>(start / 60 * 100 + start % 60),
                               static_cast<TimeOfDay>(finish / 60 * 100 + finish % 60)};
        }
      }
    }
    const FastModel model(schedule);
    FastLunchState state(model);
    for (int depth = 1; depth < subjects; ++depth) {
      // Every prefix of `depth` subjects the lunch rule lets through, by key and days.
      std::map<std::pair<std::vector<std::int32_t>, int>, std::vector<ChoiceVector>> by_key;
      // Earlier prefixes with their runs, and the pairs (earlier, later) where the later one
      // lies within the earlier one's runs.
      std::vector<std::pair<ChoiceVector, std::vector<std::int32_t>>> earlier;
      std::vector<std::pair<ChoiceVector, ChoiceVector>> within;
      ChoiceVector choice{};
      CourseSet alive[MAX_SUBJECTS + 1][MAX_SUBJECTS + 1] = {};
      for (int j = 1; j <= subjects; ++j) alive[0][j] = model.Usable(j);
      const auto walk = [&](auto&& self, int i, int days) -> void {
        if (i > depth) {
          std::vector<std::int32_t> key, runs;
          state.AppendKey(depth, key);
          by_key[{key, days}].push_back(choice);
          for (const auto& [other, its_runs] : earlier) {
            if (state.Within(depth, its_runs.data(), static_cast<int>(its_runs.size()))) {
              within.emplace_back(other, choice);
            }
          }
          state.AppendRuns(depth, runs);
          earlier.emplace_back(choice, runs);
          // The state's own verdict on each completion.
          ForEachCompletion(
              schedule, subjects, depth, choice, choice,
              [&](const ChoiceVector& full, const ChoiceVector&) {
                ASSERT_EQ(state.KeepsWith(depth, full), KeepsLunch(lunch, schedule, full, subjects))
                    << "seed " << seed << ", depth " << depth;
              });
          return;
        }
        for (CourseSet a = alive[i - 1][i]; a != 0; a &= a - 1) {
          const int c = FirstCourse(a);
          std::copy(alive[i - 1], alive[i - 1] + MAX_SUBJECTS + 1, alive[i]);
          if (!state.Enter(i, c, alive[i])) continue;
          choice[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c);
          self(self, i + 1, days | model.Course(i, c).DayMask);
        }
      };
      walk(walk, 1, 0);
      // Every completion of the later subjects, for each prefix of a key.
      for (const auto& [key, prefixes] : by_key) {
        for (std::size_t p = 1; p < prefixes.size(); ++p) {
          ForEachCompletion(schedule, subjects, depth, prefixes[0], prefixes[p],
                            [&](const ChoiceVector& a, const ChoiceVector& b) {
                              ++compared;
                              ASSERT_EQ(KeepsLunch(lunch, schedule, a, subjects),
                                        KeepsLunch(lunch, schedule, b, subjects))
                                  << "seed " << seed << ", depth " << depth << "\n"
                                  << DescribeSchedule(schedule);
                            });
        }
      }
      for (const auto& [earlier_one, later_one] : within) {
        ForEachCompletion(schedule, subjects, depth, earlier_one, later_one,
                          [&](const ChoiceVector& a, const ChoiceVector& b) {
                            ++within_compared;
                            ASSERT_TRUE(!KeepsLunch(lunch, schedule, b, subjects) ||
                                        KeepsLunch(lunch, schedule, a, subjects))
                                << "seed " << seed << ", depth " << depth << "\n"
                                << DescribeSchedule(schedule);
                          });
      }
    }
  }
  EXPECT_GT(compared, 1000);
  EXPECT_GT(within_compared, 1000);
}

}  // namespace
