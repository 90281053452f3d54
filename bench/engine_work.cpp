// engine_work [THREADS [NAME_PART]]: the fast engine's work on the measured terms, one line each:
// nodes entered, combinations evaluated, subtrees replayed, a digest of the best list, and the
// wall time. The counts of one thread are the same on every machine, so a change that should
// keep the search the same must keep every line but the time (see bench/README.md).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generators/instances.h"
#include "search/fast_engine.h"
#include "search/search_engine.h"

namespace {

struct Term {
  InstanceProfile Profile;
  int Subjects;
  int Courses;
  std::uint32_t Seed;
  int Mode;
  int DayLimit;
  int MaxBreak;
};

constexpr Term TERMS[] = {
    {InstanceProfile::Realistic, 10, 40, 1, 1, 5, 200},
    {InstanceProfile::Realistic, 10, 40, 3, 1, 5, 200},
    {InstanceProfile::Realistic, 10, 40, 8, 1, 5, 200},
    {InstanceProfile::Realistic, 10, 40, 3, 1, 4, 200},
    {InstanceProfile::Realistic, 10, 40, 3, 0, 4, 200},
    {InstanceProfile::Dense, 10, 40, 1, 1, 5, 200},
    {InstanceProfile::Sparse, 10, 40, 1, 1, 5, 200},
    {InstanceProfile::Sparse, 10, 40, 2, 0, 4, 60},
    {InstanceProfile::Hard, 10, 40, 4, 0, 4, 200},
    {InstanceProfile::Hard, 10, 40, 4, 1, 5, 200},
    {InstanceProfile::Hard, 10, 40, 19, 1, 5, 200},
    {InstanceProfile::Hard, 10, 40, 2, 1, 5, 1435},
    {InstanceProfile::Hard, 10, 40, 11, 1, 5, 90},
    {InstanceProfile::Short, 10, 40, 2, 1, 5, 45},
    {InstanceProfile::Short, 10, 40, 3, 1, 5, 45},
    {InstanceProfile::Short, 10, 40, 2, 1, 7, 30},
    {InstanceProfile::Short, 10, 40, 3, 0, 4, 60},
    {InstanceProfile::Short, 10, 40, 1, 0, 7, 45},
};

// FNV-1a over the list's figures and choices.
std::uint64_t Digest(const BestList& list, int report) {
  std::uint64_t h = 1469598103934665603ull;
  const auto add = [&](std::uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  for (int r = 1; r <= report; ++r) {
    const BestEntry& e = list.Entries[r];
    add(static_cast<std::uint64_t>(e.Score.TotalBreak));
    add(static_cast<std::uint64_t>(e.Score.LongestBreak));
    add(e.Score.DayCount);
    for (const std::uint8_t c : e.Choice) add(c);
  }
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  const int threads = argc > 1 ? std::atoi(argv[1]) : 1;
  const std::string part = argc > 2 ? argv[2] : "";
  for (const Term& t : TERMS) {
    char name[96];
    std::snprintf(name, sizeof name, "%s-%dx%d-%u %s days %d break %d", ProfileName(t.Profile),
                  t.Subjects, t.Courses, t.Seed, t.Mode == 0 ? "mode days" : "mode breaks",
                  t.DayLimit, t.MaxBreak);
    if (std::string(name).find(part) == std::string::npos) continue;
    const Schedule schedule = MakeInstance(t.Profile, t.Subjects, t.Courses, t.Seed);
    SearchOptions options;
    SetDefaultOptions(options);
    options.Mode = static_cast<std::uint8_t>(t.Mode);
    options.DayLimit = static_cast<std::uint8_t>(t.DayLimit);
    options.MaxBreak = static_cast<std::int16_t>(t.MaxBreak);
    // The short classes' family is measured with the longest lists.
    if (t.Profile == InstanceProfile::Short) options.ReportCount = MAX_REPORT;
    const auto start = std::chrono::steady_clock::now();
    auto engine = MakeFastEngine(schedule, options, threads);
    while (!engine->Run(SearchSlice{})) {
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const FastWork work = WorkOf(*engine);
    std::printf("%-48s nodes %11llu leaves %10llu replays %9llu list %016llx %8.3f s\n", name,
                static_cast<unsigned long long>(work.NodesEntered),
                static_cast<unsigned long long>(work.LeavesEvaluated),
                static_cast<unsigned long long>(work.EquivalentReplays),
                static_cast<unsigned long long>(Digest(engine->Best(), options.ReportCount)),
                seconds);
    std::fflush(stdout);
  }
  return 0;
}
