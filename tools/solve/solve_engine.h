#pragma once

#include <memory>

#include "search/search_engine.h"
#include "tools/solve/solve_args.h"

// The one place where slotsmith-solve picks its engine: the fast engine when the build has
// it (the default), the sequential reference engine on request or when there is no other.
std::unique_ptr<SearchEngine> MakeSolveEngine(const Schedule& schedule,
                                              const SearchOptions& options, EngineKind kind,
                                              int threads);
