/*
 * Turns one found combination into a calendar text and writes it to a file or to standard output.
 * CheckCalendarTarget and CalendarTermOf can refuse before anything is written, and the term that
 * CalendarTermOf returns is the kind ExportCalendar takes. ExportCalendar answers with a report of
 * what it wrote, which CalendarLine turns into a line for the terminal. Failures return false or
 * an empty optional, with the reason in error.
 */
#include "private/solve_calendar.h"

#include <ctime>
#include <iostream>

#include "encoding/quoted.h"
#include "services/regular_file.h"

bool CheckCalendarTarget(const SolveArgs& args, std::string& error) {
  if (args.Ics.empty() || args.Ics == STANDARD_OUTPUT) return true;
  // Writing replaces the target, so a path that leads to the data file would destroy the schedule
  // being solved.
  if (!ReplacesFile(args.Ics, LinkRule::Replace, args.File)) return true;
  error = "--ics " + ShownPath(args.Ics) + " is the data file " + ShownPath(args.File) +
          ": the calendar would replace it; write it to another file";
  return false;
}

std::optional<CalendarTerm> CalendarTermOf(const SolveArgs& args, const Schedule& schedule,
                                           std::string& error) {
  const CalendarTerm term = ChooseTerm(schedule.Term, args.TermStart, args.Weeks, LocalToday());
  if (TermEndsInTime(term.Start, term.Weeks)) return term;
  // An option outranks the data file, which outranks the default; Given covers the start and the
  // weeks together.
  const auto from = [&](bool given, const char* option, const char* otherwise) {
    return given ? std::string(option) : schedule.Term.Given ? "the data file" : otherwise;
  };
  error = "the calendar's term: " + TermTooLate(term.Start, term.Weeks) + " (the start from " +
          from(args.TermStart.has_value(), "--term-start", "the coming Monday") +
          ", the weeks from " + from(args.Weeks.has_value(), "--weeks", "the default") + ")";
  return std::nullopt;
}

std::optional<CalendarReport> ExportCalendar(const SolveArgs& args, const Schedule& schedule,
                                             const BestList& best, const CalendarTerm& term,
                                             std::string& error) {
  CalendarReport report;
  report.File = args.Ics;
  report.Position = args.Position.value_or(1);
  report.Term = term;
  const BestEntry& entry = best.Entries[report.Position];
  if (IsEmpty(entry)) {
    error = "combination " + std::to_string(report.Position) +
            " was not found, so there is no calendar to write";
    return std::nullopt;
  }
  std::string text;
  if (!TimetableIcs(schedule, entry.Choice, report.Position, report.Term, std::time(nullptr), text,
                    error)) {
    return std::nullopt;
  }
  if (args.Ics == STANDARD_OUTPUT) {
    std::cout << text << std::flush;
    // The flush comes first, because a full disk or a closed pipe may show only once the buffer is
    // written out.
    if (!std::cout) {
      error = "standard output: it cannot be written";
      return std::nullopt;
    }
  } else if (!WriteCalendarFile(args.Ics, text, error)) {
    error = ShownPath(args.Ics) + ": " + error;
    return std::nullopt;
  }
  return report;
}

std::string CalendarLine(const CalendarReport& report) {
  const std::string where =
      report.File == STANDARD_OUTPUT ? "on standard output" : "in " + report.File;
  return "Calendar: combination " + std::to_string(report.Position) + " " + where + ", " +
         TermText(report.Term) + "\n";
}
