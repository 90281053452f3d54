// The search in one process: the evaluation kernels, and the fast engine against the
// reference engine on the same instances (see bench/README.md for the commands and figures).
#include <benchmark/benchmark.h>

#include <chrono>

#include "generators/instances.h"
#include "search/evaluation.h"
#include "search/fast_engine.h"
#include "search/fast_model.h"
#include "search/search_engine.h"

namespace {

constexpr std::chrono::microseconds SLICE{10000};

SearchOptions Options(int mode, int day_limit) {
  SearchOptions options;
  SetDefaultOptions(options);
  options.Mode = static_cast<std::uint8_t>(mode);
  options.DayLimit = static_cast<std::uint8_t>(day_limit);
  return options;
}

void Report(benchmark::State& state, const SearchEngine& engine) {
  state.counters["examined"] = static_cast<double>(engine.Examined());
  const FastWork work = WorkOf(engine);
  state.counters["leaves"] = static_cast<double>(work.LeavesEvaluated);
  state.counters["nodes"] = static_cast<double>(work.NodesEntered);
  state.counters["replays"] = static_cast<double>(work.EquivalentReplays);
}

// The reference engine's whole evaluation of one combination, the inner step of its loop.
void BM_EvaluateByIntervals(benchmark::State& state) {
  const Schedule schedule = MakeInstance(InstanceProfile::Realistic, 7, 8, 1);
  Candidate candidate;
  ResetChoices(candidate.Choice);
  int k = 0;
  for (auto _ : state) {
    candidate.Choice[1 + k % 7] = static_cast<std::uint8_t>(1 + k % 8);
    ++k;
    CountDays(schedule, candidate);
    EvaluateByIntervals(schedule, candidate);
    benchmark::DoNotOptimize(candidate.Score);
  }
}
BENCHMARK(BM_EvaluateByIntervals);

// Preparing a 10 x 40 schedule: column line, masks, conflicts, day table.
void BM_FastModel(benchmark::State& state) {
  const Schedule schedule = MakeInstance(InstanceProfile::Realistic, 10, 40, 1);
  for (auto _ : state) {
    FastModel model(schedule);
    benchmark::DoNotOptimize(model.WordCount());
  }
}
BENCHMARK(BM_FastModel)->Unit(benchmark::kMicrosecond);

// Arguments: subjects, courses, seed, mode, day limit; `threads` engine threads.
template <bool Fast>
void Search(benchmark::State& state, InstanceProfile profile, int threads) {
  const Schedule schedule =
      MakeInstance(profile, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   static_cast<std::uint32_t>(state.range(2)));
  const SearchOptions options =
      Options(static_cast<int>(state.range(3)), static_cast<int>(state.range(4)));
  for (auto _ : state) {
    auto engine =
        Fast ? MakeFastEngine(schedule, options, threads) : MakeReferenceEngine(schedule, options);
    while (!engine->Run(SLICE)) {
    }
    state.PauseTiming();
    Report(state, *engine);
    state.ResumeTiming();
  }
}

// The hard terms, 10 x 40. Arguments: seed, mode, day limit, longest break allowed;
// `threads` engine threads.
void SearchHard(benchmark::State& state, int threads) {
  const Schedule schedule =
      MakeInstance(InstanceProfile::Hard, 10, 40, static_cast<std::uint32_t>(state.range(0)));
  SearchOptions options =
      Options(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  options.MaxBreak = static_cast<std::int16_t>(state.range(3));
  for (auto _ : state) {
    auto engine = MakeFastEngine(schedule, options, threads);
    while (!engine->Run(SLICE)) {
    }
    state.PauseTiming();
    Report(state, *engine);
    state.ResumeTiming();
  }
}

void BM_FastHard(benchmark::State& state) {
  SearchHard(state, 1);
}
void BM_FastHard2(benchmark::State& state) {
  SearchHard(state, 2);
}

void BM_Reference(benchmark::State& state) {
  Search<false>(state, InstanceProfile::Realistic, 1);
}
void BM_Fast(benchmark::State& state) {
  Search<true>(state, InstanceProfile::Realistic, 1);
}
void BM_Fast2(benchmark::State& state) {
  Search<true>(state, InstanceProfile::Realistic, 2);
}
void BM_Fast4(benchmark::State& state) {
  Search<true>(state, InstanceProfile::Realistic, 4);
}
void BM_FastDense(benchmark::State& state) {
  Search<true>(state, InstanceProfile::Dense, 1);
}
void BM_FastSparse(benchmark::State& state) {
  Search<true>(state, InstanceProfile::Sparse, 1);
}

// The ratio: both engines on the same realistic 7-subject instances.
BENCHMARK(BM_Reference)
    ->Args({7, 8, 1, 0, 4})
    ->Args({7, 8, 2, 1, 4})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fast)->Args({7, 8, 1, 0, 4})->Args({7, 8, 2, 1, 4})->Unit(benchmark::kMillisecond);

// The targets, one thread: 8 x 20, and 10 x 40 in mode 0 and in mode 1 with 4 and 5 days.
BENCHMARK(BM_Fast)
    ->Args({7, 15, 1, 0, 4})
    ->Args({8, 20, 1, 0, 4})
    ->Args({8, 20, 2, 1, 4})
    ->Args({10, 40, 1, 0, 4})
    ->Args({10, 40, 2, 0, 4})
    ->Args({10, 40, 1, 1, 4})
    ->Args({10, 40, 2, 1, 4})
    ->Args({10, 40, 1, 1, 5})
    ->Args({10, 40, 2, 1, 5})
    ->Unit(benchmark::kMillisecond);

// Thread scaling on the longest of them.
BENCHMARK(BM_Fast2)
    ->Args({10, 40, 1, 1, 5})
    ->Args({10, 40, 2, 1, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Fast4)
    ->Args({10, 40, 1, 1, 5})
    ->Args({10, 40, 2, 1, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The hardest terms found (see bench/README.md), once each: they take seconds.
void HardTerms(benchmark::internal::Benchmark* b) {
  b->Args({4, 0, 4, 200})->Args({2, 1, 5, 200})->Args({9, 1, 5, 200})->Args({4, 1, 5, 200});
  b->Args({4, 1, 5, 1435})->Args({2, 1, 5, 1435});
  b->Args({19, 1, 5, 200})->Args({31, 1, 5, 200})->Args({27, 1, 5, 150})->Args({11, 1, 5, 90});
  b->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_FastHard)->Apply(HardTerms);
BENCHMARK(BM_FastHard2)->Apply(HardTerms)->UseRealTime();

BENCHMARK(BM_FastDense)
    ->Args({10, 40, 1, 0, 4})
    ->Args({10, 40, 1, 1, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastSparse)
    ->Args({10, 40, 1, 0, 4})
    ->Args({10, 40, 1, 1, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
