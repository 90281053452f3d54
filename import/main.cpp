// slotsmith-import: a registrar's catalogue as a data file of the program.

#include <filesystem>
#include <iostream>
#include <memory>

#include "encoding/latin1.h"
#include "encoding/quoted.h"
#include "private/import_args.h"
#include "services/catalog.h"
#include "services/catalog_report.h"
#include "services/schedule_file.h"
#include "slotsmith/program_info.h"

namespace {

constexpr int EXIT_CANNOT_WRITE = 1;
constexpr int EXIT_CANNOT_IMPORT = 3;
constexpr const char* PROGRAM = "slotsmith-import";

// Also carries warnings and the closing summary: callers then pass status 0 and ignore the return
// value.
int Fail(int status, const std::string& message) {
  std::cerr << PROGRAM << ": " << message << "\n";
  return status;
}

// A result that never reached standard output (a full disk, a closed pipe) is a failure.
int Written() {
  // Flushing first makes a failed write show in the stream's state while the exit status can still
  // be chosen.
  std::cout.flush();
  if (std::cout) return 0;
  return Fail(EXIT_CANNOT_WRITE, "the result could not be written to standard output");
}

// The subjects the arguments choose, by index; false with `error` for a code the catalogue
// does not have or one given twice.
bool ChooseSubjects(const Catalogue& catalogue, const ImportArgs& args, std::vector<int>& chosen,
                    std::string& error) {
  // Without --subjects every subject is chosen, in catalogue order.
  if (args.Subjects.empty()) {
    for (std::size_t i = 0; i < catalogue.Subjects.size(); ++i)
      chosen.push_back(static_cast<int>(i));
    return true;
  }
  for (const std::string& code : args.Subjects) {
    // The catalogue's codes are Latin-1, so a code that cannot be converted matches none of them
    // and is reported like any unknown one.
    const std::optional<std::string> latin1 = Utf8ToLatin1(code);
    const int found = latin1 ? FindSubject(catalogue, *latin1) : -1;
    if (found < 0) {
      error = "the catalogue has no subject " + Quoted(code) + " (--list shows its subjects)";
      return false;
    }
    // Comparing indexes instead of the typed codes also catches one subject given in two
    // spellings, such as upper and lower case.
    for (const int earlier : chosen) {
      if (earlier == found) {
        error = "--subjects names " +
                Shortened(Latin1ToUtf8(catalogue.Subjects[static_cast<std::size_t>(found)].Code)) +
                " twice";
        return false;
      }
    }
    chosen.push_back(found);
  }
  return true;
}

// Asks the file system instead of comparing the texts, so two different paths to one file count as
// the same. An error, as when the output does not exist yet, yields false and lets the run go on.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const std::optional<ImportArgs> args = ParseImportArgs(arguments, error);
  if (!args) {
    return BadArguments(PROGRAM, error);
  }
  if (args->Help) return PrintProgramInfo(PROGRAM, IMPORT_USAGE);
  if (args->Version) return PrintProgramInfo(PROGRAM, VersionLine(PROGRAM));
  // "-o -" is standard output, as no -o is.
  const std::string output = args->Output == "-" ? "" : args->Output;
  // Must come before any writing, or the data file would replace the catalogue it is made from.
  if (!output.empty() && SameFile(args->Catalogue, output)) {
    return Fail(EXIT_BAD_ARGUMENTS, "-o " + ShownPath(args->Output) + " is the catalogue itself");
  }
  Catalogue catalogue;
  if (!ReadCatalogueFile(args->Catalogue, catalogue, error)) {
    return Fail(EXIT_CANNOT_IMPORT, error);
  }
  std::vector<int> chosen;
  if (!ChooseSubjects(catalogue, *args, chosen, error)) return Fail(EXIT_BAD_ARGUMENTS, error);
  // Every --leave-out is read into this one object, which then narrows the tables and the import
  // alike.
  LeftOutSections left_out;
  for (const std::string& narrowing : args->LeaveOut) {
    if (!ReadLeaveOut(catalogue, narrowing, left_out, error)) {
      return Fail(EXIT_BAD_ARGUMENTS, "--leave-out: " + error);
    }
  }
  // Listing comes before the limit on subjects, so a catalogue too large to import whole can still
  // be looked through for codes.
  if (args->List) {
    for (const std::string& warning : catalogue.Warnings) Fail(0, warning);
    std::cout << CatalogueTable(catalogue, left_out);
    // `chosen` holds every subject when none was named, so the arguments decide whether course
    // tables are printed.
    if (!args->Subjects.empty()) {
      for (const int subject : chosen)
        std::cout << "\n" << CourseTable(catalogue, subject, left_out);
    }
    return Written();
  }
  // With 12 subjects and no --subjects the message reads "the catalogue has 12 subjects; a
  // schedule holds at most 10: choose them with --subjects (--list shows them)".
  if (static_cast<int>(chosen.size()) > MAX_SUBJECTS) {
    const std::string counted = std::to_string(chosen.size()) + " subjects";
    return Fail(
        EXIT_BAD_ARGUMENTS,
        (args->Subjects.empty() ? "the catalogue has " + counted : counted + " are given") +
            "; a schedule holds at most " + std::to_string(MAX_SUBJECTS) +
            (args->Subjects.empty() ? ": choose them with --subjects (--list shows them)" : ""));
  }
  // Kept on the heap because a Schedule holds all its records inline: 11 subjects of 41 courses
  // each, 451 courses with their slots.
  auto schedule = std::make_unique<Schedule>();
  std::vector<std::string> report;
  if (!ImportSubjects(catalogue, chosen, left_out, *schedule, report, error)) {
    // What led to the refusal first: the rows left out, the sections not combined.
    for (const std::string& line : report) Fail(0, line);
    // The hint hangs on this wording of the error; if the message is reworded, this text must
    // change with it or the hint no longer appears.
    const bool too_many = error.find("a subject holds at most") != std::string::npos;
    return Fail(EXIT_CANNOT_IMPORT,
                ShownPath(args->Catalogue) + ": " + error +
                    (too_many ? " (--leave-out SUBJECT:SECTION,... narrows it; --list --subjects "
                                "CODE shows its courses)"
                              : ""));
  }
  for (const std::string& line : report) Fail(0, line);
  int courses = 0;
  // Subjects count from 1, and element 0 is unused.
  for (int i = 1; i <= schedule->SubjectCount; ++i) courses += schedule->Subjects[i].CourseCount;
  const auto counted = [](int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  const std::string summary =
      counted(schedule->SubjectCount, "subject") + ", " + counted(courses, "course");
  if (!output.empty()) {
    if (!WriteScheduleFile(output, *schedule, error)) return Fail(EXIT_CANNOT_WRITE, error);
    Fail(0, summary + " written to " + ShownPath(output));
    return 0;
  }
  std::string text;
  // The whole text is built before any of it is printed, so a refusal here leaves standard output
  // empty.
  if (!FormatScheduleText(*schedule, text, error)) return Fail(EXIT_CANNOT_IMPORT, error);
  std::cout << text;
  return Written();
}
