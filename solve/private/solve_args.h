/*
 * Holds the command line of slotsmith-solve as typed values, together with the usage text that
 * describes it. ParseSolveArgs fills one SolveArgs, starting from the defaults, and main hands its
 * parts on: the file and limits to loading, the options, engine and threads to the search, the
 * calendar fields to the export. Optional members keep "not given" apart from every given value,
 * so that the data file's own term and limits can stand in. Ranges and defaults in the usage text
 * are typed by hand and have to follow the parser's.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/limits.h"
#include "model/search_options.h"
#include "model/term_dates.h"

// The command line of slotsmith-solve.
enum class EngineKind { Default, Reference, Fast };

// In a result of ParseSolveArgs, File is empty only when Help or Version is set.
struct SolveArgs {
  std::string File;
  SearchOptions Options;  // the program's defaults, changed by the options given
  // Stays Default unless --engine is given; MakeSolveEngine then picks the fast engine.
  EngineKind Engine = EngineKind::Default;
  // The parser accepts 0 to 1024.
  int Threads = 0;  // 0: as many as the machine has
  // Never true together with an Ics of STANDARD_OUTPUT, because the two outputs would mix in one
  // stream.
  bool Json = false;
  bool Help = false;
  bool Version = false;
  // The calendar export: the file (STANDARD_OUTPUT for standard output), the place in the
  // best list, the term's start and length.
  std::string Ics;
  // Counts from 1 and is at most Options.ReportCount; the parser refuses it without --ics.
  std::optional<int> Position;
  // When unset, the data file's start is used, or failing that the coming Monday.
  std::optional<CalendarDate> TermStart;
  // When unset, the data file's length is used, or failing that 14 weeks.
  std::optional<int> Weeks;
  // The limits given: each kind given replaces the data file's limits of that kind, and
  // NoLimits drops the file's first.
  struct LimitOptions {
    // It drops the file's limits but not those given beside it: --no-limits --free Fri searches
    // with Friday free as the one limit.
    bool NoLimits = false;
    // Once set, the list replaces the file's busy times as a whole: two --busy options leave
    // exactly those two, however many the file has.
    std::optional<std::vector<BusyTime>> Busy;  // --busy, repeated
    // Times are encoded as hours x 100 + minutes, so 9:30 is 930.
    std::optional<TimeOfDay> NotBefore;
    // Has to be later than the not-before time. ApplyLimitOptions checks that on the merged
    // limits, as either one may come from the data file.
    std::optional<TimeOfDay> NotAfter;
    std::optional<DaySet> Free;
    std::optional<LunchRule> Lunch;
  } Limits;
};

// --ics - writes the calendar to standard output.
inline constexpr const char* STANDARD_OUTPUT = "-";

// What --help prints. Each literal needs its own line break, since the compiler joins them into
// one string. An option added to ParseSolveArgs needs its lines here, and the exit statuses at the
// end have to match the values main returns.
inline constexpr const char* SOLVE_USAGE =
    "Usage: slotsmith-solve FILE [OPTION]...\n"
    "Searches the data file FILE as the timetable program's \"Continue\" does: tries every\n"
    "combination of one course per subject, rejects the ones whose classes overlap, and prints\n"
    "the best ones (their days, total and longest break, and each subject's course) as a table\n"
    "or as one JSON object.\n"
    "\n"
    "Options:\n"
    "  --mode days      fewest days first, then least total break (default)\n"
    "  --mode breaks    least total break, with at most --day-limit days\n"
    "  --report N       how many best combinations to keep, 1 to 10 (default 3)\n"
    "  --max-break M    the longest single break allowed, in minutes, 0 to 1435 (default 200)\n"
    "  --day-limit D    the most days with classes in mode breaks, 1 to 7 (default 4)\n"
    "  --threads N      threads of the fast engine, 0 for all (default 0)\n"
    "  --engine E       fast (default) or reference, the plain sequential search\n"
    "  --json           print the result as one JSON object\n"
    "  --ics OUT.ics    write combination --position (default 1) as an iCalendar file; with\n"
    "                   --ics - to standard output, and the table to standard error (not with\n"
    "                   --json); never over FILE itself\n"
    "  --term-start D   the term's first day, instead of the data file's (default: the\n"
    "                   coming Monday)\n"
    "  --weeks W        the term's length, 1 to 60 weeks, instead of the file's (default 14)\n"
    "\n"
    "The student's limits (they replace the data file's limits of the same kind):\n"
    "  --busy \"DAYS H:MM-H:MM\"  no class then, such as \"Tue 18:00-22:00\" or\n"
    "                   \"MWF 12:00-13:00\" (days as Mon,Wed or MWF or TuTh); repeatable\n"
    "  --not-before H:MM  every class starts at this time or later\n"
    "  --not-after H:MM   every class ends by this time (up to 24:00)\n"
    "  --free DAYS      no class at all on these days, such as Fri or Sat,Sun\n"
    "  --lunch \"H:MM-H:MM MIN\"  on every day with classes, at least MIN minutes in a row\n"
    "                   free within that window, such as \"11:30-13:30 30\"\n"
    "  --no-limits      leave the data file's limits aside\n"
    "Courses that break a busy time, an hour limit or a free day are left out of the search; a\n"
    "combination without lunch is left out like one whose classes overlap. When nothing fits,\n"
    "the table ends with why, and the JSON says it with \"cannot_combine\" (a smallest set of\n"
    "subjects that clash, or the subject the limits leave without a course) and, with limits,\n"
    "\"kept_out_by\": \"limits\", \"clash\", \"lunch\" (no combination free of clashes leaves\n"
    "time for lunch), \"lunch and options each\" (nor keeps to the options), \"lunch and\n"
    "options\" (some do each, none both) or \"options\".\n"
    "\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Breaks are counted in five-minute steps, each at its end (10:00 to 10:05 is 10:05). A class\n"
    "takes every step that ends from its start to its finish, except that a class starting on\n"
    "the hour does not take the step that ends at its start. So from a class ending at 10:00 to\n"
    "one starting at 10:50 the break is 45 minutes (the gap minus five), but before a class on\n"
    "the hour the whole gap counts: 9:45 to 10:00 is 15 minutes, 13:50 to 14:00 is 10.\n"
    "\n"
    "Exit status: 0 done; 1 the result could not be written (to standard output, or the\n"
    "calendar to its file); 2 bad arguments; 3 a data file that cannot be loaded or a schedule\n"
    "that cannot be searched.\n";

// Reads the arguments (without the program name). Nothing when they are wrong; `error` says
// which one and why.
std::optional<SolveArgs> ParseSolveArgs(const std::vector<std::string>& args, std::string& error);
