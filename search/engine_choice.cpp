#include "search/engine_choice.h"

#if SLOTSMITH_HAVE_FAST_ENGINE
#include "search/fast_engine.h"
#endif

std::unique_ptr<SearchEngine> MakeSearchEngine(const Schedule& schedule,
                                               const SearchOptions& options) {
#if SLOTSMITH_HAVE_FAST_ENGINE
  // Zero threads: as many as the machine has.
  return MakeFastEngine(schedule, options, 0);
#else
  return MakeReferenceEngine(schedule, options);
#endif
}
