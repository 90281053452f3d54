/*
 * Builds the engine the caller's kind asks for, within what was compiled in; a lacking fast engine
 * costs a note, not a failure.
 */
#include "tools/solve/solve_engine.h"

#include <iostream>

#ifdef SLOTSMITH_HAVE_FAST_ENGINE
#include "search/fast_engine.h"
#endif

std::unique_ptr<SearchEngine> MakeSolveEngine(const Schedule& schedule,
                                              const SearchOptions& options, EngineKind kind,
                                              int threads) {
#ifdef SLOTSMITH_HAVE_FAST_ENGINE
  // Tests against Reference, so an unspecific kind also gets the fast engine.
  if (kind != EngineKind::Reference) return MakeFastEngine(schedule, options, threads);
#else
  (void)threads;
  // Other kinds fall back silently.
  if (kind == EngineKind::Fast) {
    std::cerr << "slotsmith-solve: note: this build has no fast engine; the reference engine "
                 "runs instead\n";
  }
#endif
  return MakeReferenceEngine(schedule, options);
}
