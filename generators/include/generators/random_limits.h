#pragma once

#include <cstdint>

#include "model/limits.h"
#include "model/schedule.h"

// Random student limits for a schedule, deterministic by seed, for the tests that run the
// engines against each other and for the benchmarks. They bite: busy times, hours and lunch
// windows often start or end exactly where a class of the schedule ends or starts (the edges
// of each rule), and now and then they leave a subject without any course. Every value keeps
// the rules of model/limits.h (BusyProblem, HoursProblem and LunchProblem find nothing).
StudentLimits RandomLimits(std::uint32_t seed, const Schedule& schedule);
