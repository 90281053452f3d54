#include "search/fast_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "search/enumeration.h"
#include "search/evaluation.h"
#include "search/ranking.h"
#include "search/search_engine.h"
#include "tests/support/random_schedule.h"

namespace {

using std::chrono::microseconds;

constexpr microseconds FOREVER{3'600'000'000LL};

void RunToEnd(SearchEngine& engine) {
  while (!engine.Run(FOREVER)) {
  }
}

// Entries 1..ReportCount: the figures of every entry and the choices of the ones in use.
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

// The sequential search itself, moved on to any number of combinations.
class SequentialSearch {
 public:
  SequentialSearch(const Schedule& schedule, const SearchOptions& options)
      : schedule_(schedule), options_(options) {
    ResetChoices(candidate_.Choice);
    MakeEmpty(list_);
  }
  std::string ListAfter(std::uint64_t count) {
    const auto k = static_cast<std::int16_t>(schedule_.SubjectCount);
    for (; done_ < count; ++done_) {
      CountDays(schedule_, candidate_);
      RankCandidate(candidate_, list_, options_, schedule_);
      NextCombination(candidate_.Choice, schedule_, k);
    }
    return ListText(list_, options_.ReportCount);
  }

 private:
  const Schedule& schedule_;
  const SearchOptions& options_;
  Candidate candidate_;
  BestList list_;
  std::uint64_t done_ = 0;
};

struct Case {
  ScheduleProfile Profile;
  std::uint64_t MaxCombinations;
  bool EarlyStarts;
  int Seeds;
};

constexpr Case CASES[] = {
    {ScheduleProfile::Tiny, 30, true, 600},
    {ScheduleProfile::University, 3000, false, 500},
    {ScheduleProfile::University, 20000, true, 150},
    {ScheduleProfile::ConflictDense, 5000, false, 300},
    {ScheduleProfile::ConflictSparse, 5000, true, 300},
};

TEST(FastEngineTest, GivesTheReferenceListOnRandomSchedules) {
  constexpr int THREADS[] = {1, 2, 7};
  std::uint32_t seed = 1;
  for (const Case& c : CASES) {
    for (int n = 0; n < c.Seeds; ++n, ++seed) {
      RandomScheduleSettings settings;
      settings.Profile = c.Profile;
      settings.MaxCombinations = c.MaxCombinations;
      settings.AllowEarlyStarts = c.EarlyStarts;
      const Schedule schedule = RandomSchedule(seed, settings);
      const SearchOptions options = RandomOptions(seed);
      auto reference = MakeReferenceEngine(schedule, options);
      RunToEnd(*reference);
      const std::string want = ListText(reference->Best(), options.ReportCount);
      const int threads = THREADS[seed % 3];
      // Threads start at once, so that small schedules go through the blocks as well.
      auto fast = MakeFastEngine(schedule, options, threads, microseconds{0});
      RunToEnd(*fast);
      ASSERT_EQ(fast->Total(), reference->Total());
      ASSERT_EQ(fast->Examined(), fast->Total());
      ASSERT_EQ(ListText(fast->Best(), options.ReportCount), want)
          << "seed " << seed << ", " << threads << " threads, " << DescribeOptions(options) << "\n"
          << DescribeSchedule(schedule);
    }
  }
}

// After every slice the list is the sequential one after exactly the examined combinations,
// on one thread and on several.
TEST(FastEngineTest, ShowsTheSequentialListAfterEverySlice) {
  int partial_slices = 0;
  int searched = 0;
  for (std::uint32_t seed = 9001; seed < 11000 && searched < 16; ++seed) {
    RandomScheduleSettings settings;
    settings.Profile = seed % 2 ? ScheduleProfile::University : ScheduleProfile::ConflictSparse;
    settings.MaxCombinations = 300000;
    const Schedule schedule = RandomSchedule(seed, settings);
    // Only schedules big enough to take many slices.
    if (TotalCombinations(schedule) < 50000) continue;
    ++searched;
    SearchOptions options = RandomOptions(seed);
    if (options.Mode > 1) options.Mode = static_cast<std::uint8_t>(seed % 2);
    if (options.MaxBreak < 0) options.MaxBreak = 200;
    // Long lists and no break limit cut the least, so the search takes many slices.
    if (seed % 2) {
      options.ReportCount = MAX_REPORT;
      options.MaxBreak = 32767;
    }
    const int threads = seed % 3 == 0 ? 1 : 3;
    auto fast = MakeFastEngine(schedule, options, threads, microseconds{seed % 5 == 0 ? 300 : 0});
    SequentialSearch sequential(schedule, options);
    bool done = false;
    while (!done) {
      const std::uint64_t before = fast->Examined();
      done = fast->Run(microseconds{0});
      ASSERT_TRUE(done || fast->Examined() > before) << "seed " << seed;
      ASSERT_EQ(ListText(fast->Best(), options.ReportCount), sequential.ListAfter(fast->Examined()))
          << "seed " << seed << " after " << fast->Examined() << " of " << fast->Total() << ", "
          << threads << " threads, " << DescribeOptions(options) << "\n"
          << DescribeSchedule(schedule);
      if (!done) ++partial_slices;
    }
    EXPECT_EQ(fast->Examined(), fast->Total());
  }
  // The schedules are big enough to be interrupted many times.
  EXPECT_GT(partial_slices, 100);
}

}  // namespace
