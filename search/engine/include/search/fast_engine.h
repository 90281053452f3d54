#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "model/schedule.h"
#include "model/search_options.h"
#include "search/search_engine.h"

// How the fast engine runs; the defaults are the program's.
struct FastEngineSettings {
  int Threads = 0;  // zero or less: as many as the machine has
  // How long it searches on one thread before it spreads over the others (zero: at once);
  // threads do not pay for shorter searches.
  std::chrono::microseconds AloneFor{10000};
  // The fewest combinations below a prefix for which it looks for an equivalent prefix
  // searched before; below, searching costs less than looking.
  std::uint64_t MemoLeaves = 1000;
};

// The exact search with cuts, copies of identical courses and of equivalent prefixes, and
// threads. It gives, after every slice, exactly the best list the sequential search holds
// after the same number of combinations.
std::unique_ptr<SearchEngine> MakeFastEngine(const Schedule& schedule, const SearchOptions& options,
                                             const FastEngineSettings& settings);
// With the program's settings on `threads` threads.
std::unique_ptr<SearchEngine> MakeFastEngine(const Schedule& schedule, const SearchOptions& options,
                                             int threads);

// The work a fast engine has done, for the measurements: search nodes entered, combinations
// evaluated (the rest were cut or replayed) and subtrees answered by an equivalent prefix's, and
// what each numbered cut of search/README.md did: Cuts[k] counts the subtrees cut, the courses
// dropped and the replays made by cut Ck. Zero for any other engine.
inline constexpr int CUT_NUMBERS = 15;  // C1 to C14, at their own numbers
struct FastWork {
  std::uint64_t NodesEntered = 0;
  std::uint64_t LeavesEvaluated = 0;
  std::uint64_t EquivalentReplays = 0;
  std::uint64_t Cuts[CUT_NUMBERS] = {};

  FastWork& operator+=(const FastWork& other) {
    NodesEntered += other.NodesEntered;
    LeavesEvaluated += other.LeavesEvaluated;
    EquivalentReplays += other.EquivalentReplays;
    for (int k = 0; k < CUT_NUMBERS; ++k) Cuts[k] += other.Cuts[k];
    return *this;
  }
};
FastWork WorkOf(const SearchEngine& engine);
