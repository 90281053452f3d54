#pragma once

#include <string>

#include "model/schedule.h"
#include "model/search_options.h"

// Why the search found no combination at all, in one sentence in the schedule's Latin-1: the
// first smallest set of subjects that cannot be taken together (SmallestClashingSet), for two
// of them also the moment that keeps them apart or that every course of one clashes with every
// course of the other; or, when every set can be taken together, that the options keep every
// clash-free combination out. For the table of slotsmith-solve and the program's result screen.
std::string WhyNothingFits(const Schedule& schedule, const SearchOptions& options);
