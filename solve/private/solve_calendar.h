#pragma once

#include <optional>
#include <string>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "private/solve_args.h"
#include "services/timetable_ics.h"

// The calendar export of slotsmith-solve (--ics): which combination went where, over which
// term.
struct CalendarReport {
  std::string File;
  int Position = 1;
  CalendarTerm Term;
};

// Whether the --ics file may be written: never when it is the data file itself (the same
// device and inode, under any name; a link at --ics is replaced, so one that leads to the data
// file is fine). False with `error` set.
bool CheckCalendarTarget(const SolveArgs& args, std::string& error);

// The term of the calendar (see ChooseTerm), or nothing with `error` set when its last week
// would end after LAST_TERM_DAY, saying where its start and its weeks came from.
std::optional<CalendarTerm> CalendarTermOf(const SolveArgs& args, const Schedule& schedule,
                                           std::string& error);

// Writes combination --position of `best` over `term` to the --ics file, or to standard output
// for STANDARD_OUTPUT. Nothing, with `error` set, when that place of the list is empty or the
// calendar cannot be written.
std::optional<CalendarReport> ExportCalendar(const SolveArgs& args, const Schedule& schedule,
                                             const BestList& best, const CalendarTerm& term,
                                             std::string& error);

// One line for the table: "Calendar: combination 1 in OUT.ics, 14 weeks from Monday ..." ("on
// standard output" for --ics -).
std::string CalendarLine(const CalendarReport& report);
