#pragma once

#include <memory>

#include "private/solve_args.h"
#include "search/search_engine.h"

// The one place where slotsmith-solve picks its engine: the fast engine (the default) or the
// sequential reference engine on request.
std::unique_ptr<SearchEngine> MakeSolveEngine(const Schedule& schedule,
                                              const SearchOptions& options, EngineKind kind,
                                              int threads);
