/*
 * Writes one found combination as a calendar file and describes what was written. The export
 * checks that the chosen place is filled, settles the term, builds the whole text in memory and
 * only then writes the file, so a failure while building leaves the file untouched.
 */
#include "private/solve_calendar.h"

#include <ctime>

std::optional<CalendarReport> ExportCalendar(const SolveArgs& args, const Schedule& schedule,
                                             const BestList& best, std::string& error) {
  CalendarReport report;
  report.File = args.Ics;
  report.Position = args.Position.value_or(1);
  // Places count from 1, as in --position, so the number serves as the index unchanged.
  const BestEntry& entry = best.Entries[report.Position];
  if (IsEmpty(entry)) {
    error = "combination " + std::to_string(report.Position) +
            " was not found, so there is no calendar to write";
    return std::nullopt;
  }
  report.Term = ChooseTerm(schedule.Term, args.TermStart, args.Weeks, LocalToday());
  std::string text;
  if (!TimetableIcs(schedule, entry.Choice, report.Position, report.Term, std::time(nullptr), text,
                    error)) {
    return std::nullopt;
  }
  if (!WriteCalendarFile(args.Ics, text, error)) {
    error = args.Ics + ": " + error;
    return std::nullopt;
  }
  return report;
}

std::string CalendarLine(const CalendarReport& report) {
  return "Calendar: combination " + std::to_string(report.Position) + " in " + report.File + ", " +
         TermText(report.Term) + "\n";
}
