// The search with the student's limits against the same term without them: the realistic and
// the hard 10 x 40 terms, with random limits (generators/random_limits.h) and with a lunch rule
// alone, which leaves no course out and only turns combinations away. See bench/README.md.
#include <benchmark/benchmark.h>

#include <chrono>

#include "generators/instances.h"
#include "generators/random_limits.h"
#include "search/fast_engine.h"
#include "search/limits_check.h"
#include "search/search_engine.h"

namespace {

constexpr std::chrono::microseconds SLICE{10000};

// What the limits are: none, random ones for the seed, or one lunch rule alone.
enum Limits { NONE = 0, RANDOM = 1, LUNCH_30 = 2, LUNCH_60 = 3 };

// Arguments: profile (0 realistic, 1 hard), seed, mode, day limit, limits, limits' seed.
void BM_Limits(benchmark::State& state) {
  const InstanceProfile profile =
      state.range(0) == 0 ? InstanceProfile::Realistic : InstanceProfile::Hard;
  Schedule schedule = MakeInstance(profile, 10, 40, static_cast<std::uint32_t>(state.range(1)));
  SearchOptions options;
  SetDefaultOptions(options);
  options.Mode = static_cast<std::uint8_t>(state.range(2));
  options.DayLimit = static_cast<std::uint8_t>(state.range(3));
  switch (state.range(4)) {
    case RANDOM:
      schedule.Limits = RandomLimits(static_cast<std::uint32_t>(state.range(5)), schedule);
      break;
    case LUNCH_30:
      schedule.Limits.Lunch = LunchRule{1130, 1330, 30};
      break;
    case LUNCH_60:
      schedule.Limits.Lunch = LunchRule{1100, 1400, 60};
      break;
    default:
      break;
  }
  state.SetLabel(LimitsText(schedule.Limits));
  for (auto _ : state) {
    auto engine = MakeFastEngine(schedule, options, 1);
    while (!engine->Run(SLICE)) {
    }
    state.PauseTiming();
    state.counters["left_out"] = LeftOutCourses(schedule).Total();
    state.counters["found"] = IsEmpty(engine->Best().Entries[1]) ? 0 : 1;
    state.counters["nodes"] = static_cast<double>(WorkOf(*engine).NodesEntered);
    state.counters["replays"] = static_cast<double>(WorkOf(*engine).EquivalentReplays);
    state.ResumeTiming();
  }
}

// Each term without limits first, then with the limits of eight seeds and the two lunch rules.
void Terms(benchmark::internal::Benchmark* b) {
  for (const auto& [profile, seed, mode, days] :
       {std::array<int, 4>{0, 1, 0, 4}, {0, 2, 1, 5}, {0, 3, 1, 4}, {1, 4, 0, 4}, {1, 2, 1, 5}}) {
    b->Args({profile, seed, mode, days, NONE, 0});
    for (int limits_seed = 1; limits_seed <= 8; ++limits_seed) {
      b->Args({profile, seed, mode, days, RANDOM, limits_seed});
    }
    b->Args({profile, seed, mode, days, LUNCH_30, 0});
    b->Args({profile, seed, mode, days, LUNCH_60, 0});
  }
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Limits)->Apply(Terms);

}  // namespace

BENCHMARK_MAIN();
