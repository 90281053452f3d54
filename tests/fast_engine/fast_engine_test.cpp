#include "search/fast_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "generators/random_schedule.h"
#include "search/enumeration.h"
#include "search/evaluation.h"
#include "search/ranking.h"
#include "search/search_engine.h"
#include "services/schedule_file.h"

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
  int LeastReport;  // places kept at least: long lists hold many ties
};

constexpr Case CASES[] = {
    {ScheduleProfile::Tiny, 30, true, 600, 1},
    {ScheduleProfile::University, 3000, false, 500, 1},
    {ScheduleProfile::University, 20000, true, 150, 1},
    {ScheduleProfile::ConflictDense, 5000, false, 300, 1},
    {ScheduleProfile::ConflictSparse, 5000, true, 300, 1},
    {ScheduleProfile::Hard, 20000, false, 300, 1},
    {ScheduleProfile::Ties, 20000, false, 400, 8},
    {ScheduleProfile::Short, 20000, false, 400, 8},
};

// The options of a case: long lists where ties are the point, and for the short classes a
// longest break of 30 to 60 minutes, where most combinations or all have a break too long.
SearchOptions CaseOptions(const Case& c, std::uint32_t seed) {
  SearchOptions options = RandomOptions(seed);
  if (options.ReportCount < c.LeastReport) {
    options.ReportCount = static_cast<std::uint8_t>(c.LeastReport + seed % (11 - c.LeastReport));
  }
  if (c.Profile == ScheduleProfile::Short) {
    options.MaxBreak = static_cast<std::int16_t>(30 + 5 * (seed % 7));
  }
  return options;
}

TEST(FastEngineTest, GivesTheReferenceListOnRandomSchedules) {
  constexpr int THREADS[] = {1, 2, 7};
  FastWork one_thread;
  FastWork threaded;
  std::uint32_t seed = 1;
  for (const Case& c : CASES) {
    for (int n = 0; n < c.Seeds; ++n, ++seed) {
      RandomScheduleSettings settings;
      settings.Profile = c.Profile;
      settings.MaxCombinations = c.MaxCombinations;
      settings.AllowEarlyStarts = c.EarlyStarts;
      const Schedule schedule = RandomSchedule(seed, settings);
      const SearchOptions options = CaseOptions(c, seed);
      auto reference = MakeReferenceEngine(schedule, options);
      RunToEnd(*reference);
      const std::string want = ListText(reference->Best(), options.ReportCount);
      const int threads = THREADS[seed % 3];
      // Threads start at once, so that small schedules go through the blocks as well, and
      // equivalent prefixes are looked for under every prefix but the last subject's.
      auto fast = MakeFastEngine(schedule, options, {threads, microseconds{0}, 1});
      RunToEnd(*fast);
      ASSERT_EQ(fast->Total(), reference->Total());
      ASSERT_EQ(fast->Examined(), fast->Total());
      (threads == 1 ? one_thread : threaded) += WorkOf(*fast);
      ASSERT_EQ(ListText(fast->Best(), options.ReportCount), want)
          << "seed " << seed << ", " << threads << " threads, " << DescribeOptions(options) << "\n"
          << DescribeSchedule(schedule);
    }
  }
  // The single-thread runs answered many subtrees by an equivalent prefix's.
  EXPECT_GT(one_thread.EquivalentReplays, 1000u);
  // A cut that goes or loosens leaves every list the same and shows only in the work, which on
  // one thread is the same on every machine. Fewer is welcome (lower the figures then); a
  // change that trades nodes for time raises them here on purpose.
  EXPECT_LE(one_thread.NodesEntered, 26563u);
  EXPECT_LE(one_thread.LeavesEvaluated, 6147u);
  // On several threads blocks equivalent to earlier ones are replayed (C11), and the work
  // counts every block's.
  EXPECT_GT(threaded.Cuts[11], 0u);
}

// Every numbered cut of the search notes does its part on the random schedules (one thread, the
// remembered subtrees from the smallest prefixes on): a cut that never fires is gone or broken,
// which the lists alone would not show.
TEST(FastEngineTest, EveryCutDoesItsPart) {
  FastWork work;
  std::uint32_t seed = 1;
  for (const Case& c : CASES) {
    for (int n = 0; n < c.Seeds / 4; ++n, ++seed) {
      RandomScheduleSettings settings;
      settings.Profile = c.Profile;
      settings.MaxCombinations = c.MaxCombinations;
      const Schedule schedule = RandomSchedule(seed, settings);
      auto fast = MakeFastEngine(schedule, CaseOptions(c, seed), {1, microseconds{0}, 1});
      RunToEnd(*fast);
      work += WorkOf(*fast);
    }
  }
  // C11 is the threads' (blocks), C12 the lunch rule's (the limits' tests).
  for (const int cut : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) {
    EXPECT_GT(work.Cuts[cut], 0u) << "C" << cut;
  }
}

// Hand-made schedules around the cuts: a class without counted columns still splits a gap
// that is too long, and classes on the half-hour grid leave short gaps that the total break
// bound must not overrate. Two prefixes whose long gaps differ by one step in what a later
// class can reach must not answer for each other, though the second's total break is higher.
// Courses: "day start finish" triples, one string per course.
struct HandCase {
  const char* Name;
  std::vector<std::vector<const char*>> Subjects;
  int MaxBreak;
};

Schedule HandSchedule(const HandCase& c) {
  Schedule schedule;
  schedule.SubjectCount = static_cast<std::uint8_t>(c.Subjects.size());
  for (std::size_t i = 0; i < c.Subjects.size(); ++i) {
    Subject& subject = schedule.Subjects[i + 1];
    subject.CourseCount = static_cast<std::uint8_t>(c.Subjects[i].size());
    for (std::size_t k = 0; k < c.Subjects[i].size(); ++k) {
      Course& course = subject.Courses[k + 1];
      for (TimeSlot& slot : course.Slots) ClearSlot(slot);
      std::istringstream in(c.Subjects[i][k]);
      int day = 0;
      int start = 0;
      int finish = 0;
      while (in >> day >> start >> finish) {
        // A second class on a day goes into a special slot.
        int slot = day;
        while (course.Slots[slot].Day != NO_DAY) slot = slot < 7 ? 7 : slot + 1;
        course.Slots[slot] = {static_cast<std::uint8_t>(day), static_cast<TimeOfDay>(start),
                              static_cast<TimeOfDay>(finish)};
      }
    }
  }
  return schedule;
}

TEST(FastEngineTest, GivesTheReferenceListOnHandMadeSchedules) {
  const HandCase CASES[] = {
      {"a one-column class at 11:00 splits the only gap",
       {{"0 800 850 0 1400 1450"}, {"0 1100 1100", "0 1500 1550"}},
       200},
      {"a class at 11:00 is the only way under the break limit",
       {{"0 800 850 0 1400 1450", "1 800 850"}, {"0 1100 1100"}, {"0 1500 1550", "0 1600 1650"}},
       150},
      {"a long gap ending at 12:10 leaves a class ending at 11:00 out of reach, one ending at "
       "12:00 does not",
       {{"0 800 830 0 1210 1240 1 800 900", "0 800 830 0 1200 1230 1 800 820 1 840 900"},
        {"0 930 1100", "0 930 1115"}},
       60},
      {"a long gap starting at 8:20 leaves a class starting at 9:30 out of reach, one starting "
       "at 8:30 does not",
       {{"0 750 820 0 1200 1230 1 800 900", "0 800 830 0 1200 1230 1 800 820 1 840 900"},
        {"0 930 1110", "0 915 1110"}},
       60},
      {"subject 2 has two classes of a course on Monday, so its classes take part in chains "
       "freely; read back from 12:10 by their ends, 8:50-11:50 leads to 8:00, past 9:00-9:10 "
       "inside it, which two courses of subject 4 would have to reach",
       {{"0 1210 1235"},
        {"0 850 1150", "0 900 910 0 1245 1250"},
        {"0 800 835"},
        {"0 920 1020", "0 1030 1200", "1 800 850"}},
       30},
      {"half-hour grid: gaps of one and two steps",
       {{"0 800 850", "0 830 920", "1 900 950"},
        {"0 900 950", "0 930 1020", "1 1000 1050"},
        {"0 1000 1050", "0 1030 1120", "2 800 850"},
        {"1 800 850", "0 1100 1150", "2 900 950"}},
       200},
      // Subject 2's course ends its Monday with its second class, and no stretch after the last
      // class of a day is a break, though subject 3's Monday class lies far after it: it fills
      // the row's bits to whole words (64), where looking for a class after it and finding none
      // lands on the row's end.
      {"the last class of a day leaves no break after it",
       {{"1 800 850"}, {"0 800 820 0 840 855"}, {"0 1100 1320", "1 900 950"}},
       30},
      // Subject 2's course has two classes on Monday: the later one brings the earlier within
      // reach of subject 1's class, though a chain takes one class of each other subject.
      {"a course's own classes chain to a chosen class",
       {{"0 1201 1254"}, {"0 846 1052 0 1104 1152"}},
       19},
      // The one empty combination, which the searcher (one node per chosen course) has not.
      {"no subjects", {}, 200},
  };
  for (const HandCase& c : CASES) {
    const Schedule schedule = HandSchedule(c);
    for (int mode = 0; mode <= 1; ++mode) {
      for (int report = 1; report <= 3; report += 2) {
        SearchOptions options;
        SetDefaultOptions(options);
        options.Mode = static_cast<std::uint8_t>(mode);
        options.ReportCount = static_cast<std::uint8_t>(report);
        options.MaxBreak = static_cast<std::int16_t>(c.MaxBreak);
        options.DayLimit = 2;
        auto reference = MakeReferenceEngine(schedule, options);
        RunToEnd(*reference);
        auto fast = MakeFastEngine(schedule, options, {1, microseconds{0}, 1});
        RunToEnd(*fast);
        EXPECT_EQ(ListText(fast->Best(), report), ListText(reference->Best(), report))
            << c.Name << ", " << DescribeOptions(options);
      }
    }
  }
}

// A remembered subtree answers a later prefix whose row sticks out beyond the remembered one's
// by a stretch no later class draws on: its completions' breaks grow by the stretch's steps
// where no later class lies beyond that end of the row, and by nothing where one does. Two
// completions that tie for the later prefix can then come out of the remembered list in the
// other order, and the tie must still go to the earlier combination. Subject 1's second
// course sticks out; subject 2's first course (beyond the end) comes first in the order.
TEST(FastEngineTest, BreaksTiesByTheOrderWhenAnEquivalentPrefixIsReplayed) {
  const HandCase CASES[] = {
      {"the second prefix starts 30 minutes earlier on Monday",
       {{"0 830 850 0 1000 1020", "0 800 820 0 1000 1020"},
        {"0 700 730", "0 1055 1125"},
        {"1 800 850"}},
       1435},
      {"the second prefix ends 30 minutes later on Monday",
       {{"0 800 820 0 930 950", "0 800 820 0 1000 1020"},
        {"0 1100 1130", "0 650 720"},
        {"1 800 850"}},
       1435},
  };
  for (const HandCase& c : CASES) {
    const Schedule schedule = HandSchedule(c);
    for (int mode = 0; mode <= 1; ++mode) {
      SearchOptions options;
      SetDefaultOptions(options);
      options.Mode = static_cast<std::uint8_t>(mode);
      options.ReportCount = 4;
      options.MaxBreak = static_cast<std::int16_t>(c.MaxBreak);
      options.DayLimit = 2;
      auto reference = MakeReferenceEngine(schedule, options);
      RunToEnd(*reference);
      auto fast = MakeFastEngine(schedule, options, {1, microseconds{0}, 1});
      RunToEnd(*fast);
      EXPECT_GT(WorkOf(*fast).EquivalentReplays, 0u) << c.Name;
      EXPECT_EQ(ListText(fast->Best(), 4), ListText(reference->Best(), 4))
          << c.Name << ", " << DescribeOptions(options);
    }
  }
}

// A prefix that sticks out beyond a remembered one answers from it only where no later class
// draws in the stretch it sticks out by. Here subject 1's second course starts Monday at 8:00
// instead of 9:00 (its Tuesday breaks pay for the stretch), and a later class at 8:25 lands
// between its classes: beside the remembered prefix's 9:00 it would leave too long a break, so
// the remembered subtree kept nothing with it, while beside the second course it leaves none
// and takes a place. The same after the last class, later in the day.
TEST(FastEngineTest, AnswersNoPrefixFromOneThatALaterClassSitsBesideDifferently) {
  const HandCase CASES[] = {
      {"before the first class",
       {{"0 900 920", "0 800 820 0 840 850 1 800 810"},
        {"1 800 810", "1 830 840 1 900 910 1 930 940"},
        {"0 700 710", "0 825 835", "3 800 810 3 830 840 3 900 910"}},
       20},
      {"after the last class",
       {{"0 800 815", "0 830 840 0 900 920 1 800 810"},
        {"1 800 810", "1 830 840 1 900 910 1 930 940"},
        {"0 1100 1110", "0 845 855", "3 800 810 3 830 840 3 900 910"}},
       20},
  };
  for (const HandCase& c : CASES) {
    const Schedule schedule = HandSchedule(c);
    SearchOptions options;
    SetDefaultOptions(options);
    options.Mode = 1;
    options.ReportCount = 2;
    options.MaxBreak = static_cast<std::int16_t>(c.MaxBreak);
    options.DayLimit = 7;
    auto reference = MakeReferenceEngine(schedule, options);
    RunToEnd(*reference);
    auto fast = MakeFastEngine(schedule, options, {1, microseconds{0}, 1});
    RunToEnd(*fast);
    EXPECT_EQ(ListText(fast->Best(), 2), ListText(reference->Best(), 2)) << c.Name;
  }
}

// The term where the fault was found: places 7 and 8 tie in "Min. days".
TEST(FastEngineTest, BreaksTheTieAtTheLastPlaceOfAFoundTerm) {
  Schedule schedule;
  std::string error;
  ASSERT_TRUE(ReadScheduleFile(std::string(SLOTSMITH_TEST_DIR) + "/data/tie-at-last-place.json",
                               schedule, error))
      << error;
  SearchOptions options;
  SetDefaultOptions(options);
  options.Mode = 0;
  options.ReportCount = 8;
  options.MaxBreak = 441;
  auto reference = MakeReferenceEngine(schedule, options);
  RunToEnd(*reference);
  const std::string want = ListText(reference->Best(), 8);
  for (const FastEngineSettings& settings :
       {FastEngineSettings{}, FastEngineSettings{1, microseconds{0}, 1},
        FastEngineSettings{2, microseconds{0}, 1}, FastEngineSettings{3, microseconds{0}}}) {
    auto fast = MakeFastEngine(schedule, options, settings);
    RunToEnd(*fast);
    EXPECT_EQ(ListText(fast->Best(), 8), want) << settings.Threads << " threads";
  }
}

// After every slice the list is the sequential one after exactly the examined combinations,
// on one thread and on several. The slices are bounded by work, so that the single-thread
// runs stop at the same places on any machine.
TEST(FastEngineTest, ShowsTheSequentialListAfterEverySlice) {
  constexpr SearchSlice SLICE{FOREVER, 4};
  int partial_single_thread_slices = 0;
  int searched = 0;
  constexpr ScheduleProfile PROFILES[] = {ScheduleProfile::Hard, ScheduleProfile::University,
                                          ScheduleProfile::ConflictSparse};
  for (std::uint32_t seed = 9001; seed < 11000 && searched < 24; ++seed) {
    RandomScheduleSettings settings;
    settings.Profile = PROFILES[seed % 3];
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
    const int threads = seed % 4 == 0 ? 1 : 3;
    // Some threaded runs hand over from the single thread later, at a time the machine decides;
    // the list must be exact wherever that happens.
    const FastEngineSettings engine{threads, microseconds{seed % 5 == 0 ? 300 : 0}, 1};
    auto fast = MakeFastEngine(schedule, options, engine);
    SequentialSearch sequential(schedule, options);
    bool done = false;
    while (!done) {
      const std::uint64_t before = fast->Examined();
      // Some threaded runs take slices bounded by time alone, as the search screen does.
      done = fast->Run(threads > 1 && seed % 4 == 1 ? SearchSlice{microseconds{0}} : SLICE);
      ASSERT_TRUE(done || fast->Examined() > before) << "seed " << seed;
      ASSERT_EQ(ListText(fast->Best(), options.ReportCount), sequential.ListAfter(fast->Examined()))
          << "seed " << seed << " after " << fast->Examined() << " of " << fast->Total() << ", "
          << threads << " threads, " << DescribeOptions(options) << "\n"
          << DescribeSchedule(schedule);
      if (!done && threads == 1) ++partial_single_thread_slices;
    }
    EXPECT_EQ(fast->Examined(), fast->Total());
  }
  // The schedules are big enough to be interrupted many times.
  EXPECT_GT(partial_single_thread_slices, 100);
}

// A slice whose time is up before it starts returns after a few steps (the search screen's
// slices are bounded by the clock alone), on one thread as on several.
TEST(FastEngineTest, ASliceOutOfTimeReturnsAtOnce) {
  RandomScheduleSettings settings;
  settings.Profile = ScheduleProfile::University;
  settings.MaxCombinations = 300000;
  Schedule schedule;
  for (std::uint32_t seed = 9001; TotalCombinations(schedule) < 50000; ++seed) {
    schedule = RandomSchedule(seed, settings);
  }
  SearchOptions options;
  SetDefaultOptions(options);
  options.ReportCount = MAX_REPORT;
  options.MaxBreak = 32767;
  for (const int threads : {1, 3}) {
    auto fast = MakeFastEngine(schedule, options, {threads, microseconds{0}, 1});
    EXPECT_FALSE(fast->Run(SearchSlice{microseconds{0}})) << threads << " threads";
    EXPECT_LT(fast->Examined(), fast->Total()) << threads << " threads";
  }
}

// Terms full of ties, with long lists and the remembered subtrees used from the smallest
// prefixes on, checked after every step: a tie that goes to the later combination shows at
// once, before better entries push both out of the list.
TEST(FastEngineTest, KeepsTiedEntriesInTheOrderAfterEveryStep) {
  constexpr SearchSlice STEP{FOREVER, 1};
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    RandomScheduleSettings settings;
    settings.Profile = ScheduleProfile::Ties;
    settings.MaxCombinations = 2000;
    const Schedule schedule = RandomSchedule(seed, settings);
    SearchOptions options = RandomOptions(seed);
    if (options.Mode > 1) options.Mode = static_cast<std::uint8_t>(seed % 2);
    options.ReportCount = static_cast<std::uint8_t>(8 + seed % 3);
    // Without a break limit no gap is too long, and more prefixes are equivalent.
    if (seed % 2) options.MaxBreak = static_cast<std::int16_t>(MAX_BREAK_RANGE.Max);
    auto fast = MakeFastEngine(schedule, options, {1, microseconds{0}, 1});
    SequentialSearch sequential(schedule, options);
    bool done = false;
    while (!done) {
      done = fast->Run(STEP);
      ASSERT_EQ(ListText(fast->Best(), options.ReportCount), sequential.ListAfter(fast->Examined()))
          << "seed " << seed << " after " << fast->Examined() << " of " << fast->Total() << ", "
          << DescribeOptions(options) << "\n"
          << DescribeSchedule(schedule);
    }
  }
}

}  // namespace
