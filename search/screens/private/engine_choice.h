#pragma once

#include <memory>

#include "model/schedule.h"
#include "model/search_options.h"
#include "search/search_engine.h"

// The engine that the program's search screen runs; the one place that chooses it.
std::unique_ptr<SearchEngine> MakeSearchEngine(const Schedule& schedule,
                                               const SearchOptions& options);
