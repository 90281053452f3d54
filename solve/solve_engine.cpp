/*
 * Builds the engine for a search; Default and Fast both lead to the fast engine, and the thread
 * count matters only there.
 */
#include "private/solve_engine.h"

#include "search/fast_engine.h"

std::unique_ptr<SearchEngine> MakeSolveEngine(const Schedule& schedule,
                                              const SearchOptions& options, EngineKind kind,
                                              int threads) {
  if (kind != EngineKind::Reference) return MakeFastEngine(schedule, options, threads);
  return MakeReferenceEngine(schedule, options);
}
