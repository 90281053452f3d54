#pragma once

#include <cstdint>
#include <string>

#include "model/schedule.h"
#include "model/search_options.h"

// Random schedules and search options for tests that compare two ways of computing the same
// thing (the pixel evaluation against the interval one, a fast engine against the reference
// engine). Everything is deterministic by seed: the same seed and settings give the same
// schedule on every machine, so a failing seed can be replayed.
//
// Every schedule keeps the model's rules: 1..10 subjects, 1..40 courses (never 0, so it can be
// searched), unused slots hold NO_DAY / EMPTY_TIME, used weekday slot k has Day k, special
// slots 7 and 8 any day 0..6, times are hours x 100 + minutes with minutes 0..59 and lie in
// 0:00..24:00. Names and codes are filled in. What the generator mixes in on purpose:
//  - ties: sections identical to an earlier one of the same subject (another code only), and
//    sections of equal shape, so that many combinations share their scores;
//  - touching classes: one class ending exactly when another starts (10:50 / 10:50), and
//    times that round to one raster column (10:50 / 10:52) or to neighbours (10:50 / 10:53);
//  - special slots on a day whose weekday slot the same course uses (clashing or not);
//  - courses without any used slot;
//  - (optional) slots whose start is not before their finish;
//  - (optional) starts before 0:08, which fall on the raster's two edge columns.

enum class ScheduleProfile {
  University,      // MWF 50-minute and TTh 75-minute sections, weekly seminars, labs
  ConflictDense,   // many sections crowded into a few hours: most combinations overlap
  ConflictSparse,  // few classes spread over the week: most combinations are valid
  Tiny,            // 1..3 subjects of 1..3 courses with random times
  Hard,  // subjects in windows of their own, short classes on two of Mon/Wed/Fri: flat breaks
  Ties,  // subjects in windows of their own, classes of one length on two of Mon/Wed/Fri: many
         // combinations with the same days and the same total break
  Short,  // classes of 15 to 50 minutes two to four times a week anywhere: with a small longest
          // break, few combinations or none are acceptable
};

struct RandomScheduleSettings {
  ScheduleProfile Profile = ScheduleProfile::University;
  // The product of the course counts stays at or below this (course counts are cut down).
  std::uint64_t MaxCombinations = 20000;
  // Lets some slots start at 0:00..0:07.
  bool AllowEarlyStarts = false;
  // Lets some slots have a start that is not before their finish (legal in a data file).
  bool AllowReversedSlots = true;
};

// A random schedule for `seed`.
Schedule RandomSchedule(std::uint32_t seed, const RandomScheduleSettings& settings = {});

// Random search options for `seed`: Mode 0 or 1, now and then an invalid mode (2 or 255);
// ReportCount 1..10; MaxBreak mostly 0..300, sometimes an extreme (-32768, -1, 32767);
// DayLimit 1..7; WrongLengthHours 3.
SearchOptions RandomOptions(std::uint32_t seed);

// A compact text of a schedule (one line per course with its used slots), for failure
// messages: "S1 C2 [Mon 9:00-9:50] [Special 1 Tue 14:00-15:50]".
std::string DescribeSchedule(const Schedule& schedule);
std::string DescribeOptions(const SearchOptions& options);
