#include "private/engine_choice.h"

#include "search/fast_engine.h"

std::unique_ptr<SearchEngine> MakeSearchEngine(const Schedule& schedule,
                                               const SearchOptions& options) {
  // Zero threads: as many as the machine has.
  return MakeFastEngine(schedule, options, 0);
}
