// slotsmith-solve: the program's search over a data file, from the command line.

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "encoding/quoted.h"
#include "private/solve_args.h"
#include "private/solve_calendar.h"
#include "private/solve_engine.h"
#include "private/solve_limits.h"
#include "private/solve_report.h"
#include "services/catalog.h"
#include "services/schedule_file.h"
#include "slotsmith/program_info.h"

namespace {

// These two values appear in the exit status paragraph of SOLVE_USAGE, so a change here needs one
// there too.
constexpr int EXIT_CANNOT_WRITE = 1;
constexpr int EXIT_CANNOT_SEARCH = 3;

// A result that never reached standard output (a full disk, a closed pipe) is a failure, not
// a search that found nothing.
int Written() {
  // Buffered output may fail only when it is pushed out, so the stream is tested after the flush;
  // testing it first could return 0 for a full disk.
  std::cout.flush();
  if (std::cout) return 0;
  std::cerr << "slotsmith-solve: the result could not be written to standard output\n";
  return EXIT_CANNOT_WRITE;
}

// A registrar's catalogue given in place of a data file: a file named .csv, or read as one.
bool LooksLikeCatalogue(const std::string& file) {
  std::string extension = std::filesystem::path(file).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // With an error code the file check answers false for a path it cannot examine, instead of
  // throwing.
  std::error_code failed;
  if (extension == ".csv" && std::filesystem::is_regular_file(file, failed)) return true;
  auto catalogue = std::make_unique<Catalogue>();
  // The caller wants a yes or no; on a no, main prints the error ReadScheduleFile left.
  std::string ignored;
  return ReadCatalogueFile(file, *catalogue, ignored);
}

// The search in slices; a bar on standard error once it has run for a second, and only when
// standard error is a terminal, so that scripts and pipes see nothing of it.
void RunSearch(SearchEngine& engine) {
  using Clock = std::chrono::steady_clock;
  const bool terminal = ::isatty(STDERR_FILENO) == 1;
  const Clock::time_point start = Clock::now();
  bool bar_shown = false;
  int shown_percent = -1;
  // Run returns false while combinations remain, so the loop gets control back between slices to
  // redraw the bar.
  while (!engine.Run(std::chrono::milliseconds(100))) {
    if (!terminal || Clock::now() - start < std::chrono::seconds(1)) continue;
    // Floating point keeps the product with 100 from overflowing for huge counts; the cast
    // truncates, so 37 of 200 shows as 18.
    const int percent = static_cast<int>(static_cast<long double>(engine.Examined()) * 100 /
                                         static_cast<long double>(engine.Total()));
    if (percent == shown_percent) continue;
    shown_percent = percent;
    constexpr int WIDTH = 40;
    // At 37 percent this is 37 * 40 / 100 = 14, giving 14 hashes and 26 dots.
    const int done = percent * WIDTH / 100;
    std::cerr << "\r[" << std::string(static_cast<std::size_t>(done), '#')
              << std::string(static_cast<std::size_t>(WIDTH - done), '.') << "] " << percent
              << "% of " << engine.Total() << std::flush;
    bar_shown = true;
  }
  // The bar takes 51 columns at 100% plus the digits of the total, so 70 blanks wipe it for totals
  // of up to 19 digits.
  if (bar_shown) std::cerr << "\r" << std::string(70, ' ') << "\r" << std::flush;
}

}  // namespace

// Arguments, calendar target, data file, limits and term are checked in that order before the
// search, so bad input ends the run before the long part. After the search a failure changes only
// the messages and the exit status.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const std::optional<SolveArgs> args = ParseSolveArgs(arguments, error);
  if (!args) {
    return BadArguments("slotsmith-solve", error);
  }
  // Both answers come before File is used, because the parser lets it be empty when either is
  // asked for.
  if (args->Help) return PrintProgramInfo("slotsmith-solve", SOLVE_USAGE);
  if (args->Version) return PrintProgramInfo("slotsmith-solve", VersionLine("slotsmith-solve"));
  if (!CheckCalendarTarget(*args, error)) {
    std::cerr << "slotsmith-solve: " << error << "\n";
    return EXIT_BAD_ARGUMENTS;
  }
  auto schedule = std::make_unique<Schedule>();
  if (!ReadScheduleFile(args->File, *schedule, error)) {
    // Tried only after loading has failed, so a file that loads as a data file is searched
    // whatever its name.
    if (LooksLikeCatalogue(args->File)) {
      const std::string file = ShownPath(args->File);
      std::cerr << "slotsmith-solve: " << file
                << " looks like a registrar's catalogue, not a data file: slotsmith-import makes "
                   "a data file of its subjects (slotsmith-import "
                << file << " --list shows them), and Load data in the program reads it too\n";
    } else {
      std::cerr << "slotsmith-solve: " << error << "\n";
    }
    return EXIT_CANNOT_SEARCH;
  }
  // The merged limits are written into the schedule itself, so the warnings, the engine and the
  // report below all work from the same ones.
  if (!ApplyLimitOptions(args->Limits, schedule->Limits, error)) {
    std::cerr << "slotsmith-solve: " << error << "\n";
    return EXIT_BAD_ARGUMENTS;
  }
  if (const int empty = SubjectWithoutCourses(*schedule); empty != 0) {
    std::cerr << "slotsmith-solve: " << ShownPath(args->File) << ": subject " << empty
              << " has no courses, so there is no combination to search\n";
    return EXIT_CANNOT_SEARCH;
  }
  // Worked out before the search although it is used after it: a term that ends too late is then
  // refused at once.
  std::optional<CalendarTerm> term;
  if (!args->Ics.empty()) {
    term = CalendarTermOf(*args, *schedule, error);
    if (!term) {
      std::cerr << "slotsmith-solve: " << error << "\n";
      return EXIT_BAD_ARGUMENTS;
    }
  }
  for (const std::string& warning : CourseWarnings(*schedule, args->Options.WrongLengthHours)) {
    std::cerr << "slotsmith-solve: warning: " << warning << "\n";
  }
  const std::unique_ptr<SearchEngine> engine =
      MakeSolveEngine(*schedule, args->Options, args->Engine, args->Threads);
  RunSearch(*engine);
  std::optional<CalendarReport> calendar;
  if (term) {
    // A failed export does not end the run: the result is still printed, and the empty `calendar`
    // decides the exit status.
    calendar = ExportCalendar(*args, *schedule, engine->Best(), *term, error);
    if (!calendar) std::cerr << "slotsmith-solve: no calendar written: " << error << "\n";
  }
  if (args->Json) {
    std::cout << ResultJson(*schedule, args->Options, engine->Total(), engine->Best(),
                            calendar ? &*calendar : nullptr);
  } else {
    // With the calendar on standard output the table goes beside it, to standard error.
    std::ostream& out = args->Ics == STANDARD_OUTPUT ? std::cerr : std::cout;
    out << ResultTable(*schedule, args->Options, engine->Total(), engine->Best());
    if (calendar) out << "\n" << CalendarLine(*calendar);
  }
  // Standard output is checked even when the table went to standard error, since it then carries
  // the calendar. A calendar that was asked for but not written turns a status of 0 into 1.
  const int status = Written();
  return status == 0 && !args->Ics.empty() && !calendar ? EXIT_CANNOT_WRITE : status;
}
