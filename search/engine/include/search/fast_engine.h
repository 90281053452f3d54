#pragma once

#include <chrono>
#include <memory>

#include "model/schedule.h"
#include "model/search_options.h"
#include "search/search_engine.h"

// The exact search with cuts, copies of identical courses and threads. It gives, after every
// slice, exactly the best list the sequential search holds after the same number of
// combinations. It starts on one thread and spreads over `threads` threads (zero or less: as
// many as the machine has) only once the search has run for about 10 ms, since threads do not
// pay for shorter searches.
std::unique_ptr<SearchEngine> MakeFastEngine(const Schedule& schedule, const SearchOptions& options,
                                             int threads);

// The same with another time before the threads start (zero: at once), for tests and
// measurements of the threaded search on small schedules.
std::unique_ptr<SearchEngine> MakeFastEngine(const Schedule& schedule, const SearchOptions& options,
                                             int threads, std::chrono::microseconds alone_for);

// The work a fast engine has done, for the measurements: search nodes entered and
// combinations evaluated (the rest were cut or replayed). Zero for any other engine.
struct FastWork {
  std::uint64_t NodesEntered = 0;
  std::uint64_t LeavesEvaluated = 0;
};
FastWork WorkOf(const SearchEngine& engine);
