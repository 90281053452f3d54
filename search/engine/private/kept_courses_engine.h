#pragma once

#include <functional>
#include <memory>

#include "model/schedule.h"
#include "search/limits_check.h"
#include "search/search_engine.h"

// An engine over the courses the limits keep: `make` builds the inner engine on the schedule of
// the kept courses alone (KeepCourses), so that the courses left out never enter it, and the
// choices of its best list are given back with the courses' own numbers. Its counts are the
// inner engine's: the combinations of the kept courses.
std::unique_ptr<SearchEngine> OverKeptCourses(
    KeptCourses kept,
    const std::function<std::unique_ptr<SearchEngine>(const Schedule& kept)>& make);

// The inner engine of one made by OverKeptCourses, or nullptr for any other.
const SearchEngine* InnerEngine(const SearchEngine& engine);
