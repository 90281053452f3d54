#include "private/engine_choice.h"

#include "platform/clock.h"
#include "platform/threads.h"
#include "search/fast_engine.h"

std::unique_ptr<SearchEngine> MakeSearchEngine(const Schedule& schedule,
                                               const SearchOptions& options) {
  // As many threads as the platform offers; one on a virtual clock, where a scripted run must
  // stop at the same combination on every machine, and threads share the work by time.
  return MakeFastEngine(schedule, options, ClockIsVirtual() ? 1 : SearchThreadCount());
}
