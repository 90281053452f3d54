// slotsmith: the timetable program in its window. Without arguments it opens the window; it
// answers --help and --version without one, so that they work where there is no display.
#include <iostream>
#include <string>
#include <string_view>

#include "encoding/quoted.h"
#include "flow/program.h"
#include "platform/backend.h"
#include "slotsmith/program_info.h"

namespace {

constexpr const char* PROGRAM = "slotsmith";
// The exit statuses listed at the end are the values main returns, so the two must be changed
// together.
constexpr const char* USAGE =
    "Usage: slotsmith [--help | --version]\n"
    "Helps a student pick a weekly class timetable. Enter the subjects you plan to take and\n"
    "the courses on offer for each, with their weekly meeting times, or load a data file;\n"
    "the program tries every combination of one course per subject, rejects the ones whose\n"
    "classes overlap, and shows the best few, one by one. Without arguments it opens its\n"
    "window (640 x 480, keyboard and mouse); data files and printed timetables are read from\n"
    "and written to the current folder.\n"
    "\n"
    "Options:\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 when it is quit; 1 when its window cannot be opened; 2 bad arguments.\n";

}  // namespace

int main(int argc, char** argv) {
  // Any argument at all keeps the window closed: each path in this block returns.
  if (argc > 1) {
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") return PrintProgramInfo(PROGRAM, USAGE);
    if (argc == 2 && first == "--version") return PrintProgramInfo(PROGRAM, VersionLine(PROGRAM));
    // A known option gets this far only when more arguments follow it, because alone it has
    // returned above; that is why argv[2] exists when it is read. "--help x" reports x as
    // unexpected, and "x --help" reports x as unknown.
    const bool known = first == "--help" || first == "--version";
    return BadArguments(PROGRAM, std::string(known ? "unexpected argument" : "unknown argument") +
                                     " " + Quoted(known ? argv[2] : argv[1]));
  }
  std::string error;
  // The backend must be running before RunProgram, whose first steps already use the graphics. On
  // failure the reason comes back in error and the status is 1.
  if (!StartWindowBackend(error)) {
    std::cerr << "slotsmith: cannot open the program's window: " << error << "\n";
    return 1;
  }
  return RunProgram();
}
