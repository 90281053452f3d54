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

// Writes combination --position of `best` to the --ics file. Nothing, with `error` set, when that
// place of the list is empty or the file cannot be written.
std::optional<CalendarReport> ExportCalendar(const SolveArgs& args, const Schedule& schedule,
                                             const BestList& best, std::string& error);

// One line for the table: "Calendar: combination 1 in OUT.ics, 14 weeks from Monday ...".
std::string CalendarLine(const CalendarReport& report);
