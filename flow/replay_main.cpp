// slotsmith-replay SCRIPT --out DIR [--no-mouse]: runs the program on the headless backend
// with the keys and pointer moves of a script, in the current directory. Writes DIR/text.log
// (one line per text drawn) and DIR/final.png. Exit status: the program's own; 3 when the
// script ran out while the program still waited for input; 4 for a script that cannot be
// read; 2 for bad arguments.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "encoding/quoted.h"
#include "flow/program.h"
#include "platform/headless.h"
#include "services/regular_file.h"
#include "slotsmith/program_info.h"

namespace {

constexpr int EXIT_SCRIPT_RAN_OUT = 3;
constexpr int EXIT_BAD_SCRIPT = 4;
// 16 MiB, that is 16,777,216 bytes.
constexpr std::uintmax_t MAX_SCRIPT_BYTES = 16u << 20;

constexpr const char* PROGRAM = "slotsmith-replay";
// The option names, script limits and exit statuses are repeated here as plain text, so a change
// to the parsing in main or to the constants above needs the same change here.
constexpr const char* USAGE =
    "Usage: slotsmith-replay SCRIPT --out DIR [--no-mouse]\n"
    "Runs the timetable program on its headless backend, in the current folder, with the keys,\n"
    "clicks and waits of SCRIPT (one a line), and writes DIR/text.log (every text drawn, with\n"
    "its place), DIR/final.png (the last picture) and the pictures the script's snap lines\n"
    "name.\n"
    "\n"
    "Options:\n"
    "  --out DIR     the folder for the log and the pictures (made when it is missing)\n"
    "  --no-mouse    run as if the machine had no mouse\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Script lines:\n"
    "  key NAME [xN]        a key, N times (at most 1000): a single character, or one of\n"
    "                       Enter, Esc, Tab, Backspace, Space, Up, Down, Left, Right, Home,\n"
    "                       End, PgUp, PgDn, Ins, Del, F1 to F12, ShiftTab\n"
    "  text STRING          each character of the rest of the line as one key\n"
    "  move X Y             moves the pointer\n"
    "  click X Y [BUTTONS]  presses at X,Y and releases there; BUTTONS is left (the\n"
    "                       default), right, middle or left+right\n"
    "  press X Y [BUTTONS]  the first half of a click, for drags\n"
    "  release X Y          the second half\n"
    "  wait MS              lets MS milliseconds of virtual time pass with no input (at most\n"
    "                       a day)\n"
    "  wait-text STRING     holds the following lines back until the program has drawn a\n"
    "                       text containing STRING (for at most 60 s of virtual time)\n"
    "  snap NAME            writes the picture, the pointer included where it shows, to\n"
    "                       DIR/NAME.png\n"
    "Blank lines and lines beginning with # are skipped. Each input line is handed over when\n"
    "the program has taken the one before and waits again; 200,000 inputs in all at most.\n"
    "\n"
    "Exit status: the program's own when it ends; 2 bad arguments; 3 the script ran out while\n"
    "the program still waited for input; 4 a script that cannot be read.\n";

// Binary mode keeps each line end a single '\n' on every platform. If the file cannot be opened,
// the stream is already in a failed state, the writes do nothing and the result is false.
bool WriteTextLog(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const headless::TextRecord& record : headless::TextLog()) {
    out << headless::FormatTextRecord(record) << '\n';
  }
  return static_cast<bool>(out);
}

}  // namespace

// The steps go from cheap to lasting: arguments, then the script, then the output folder, then the
// run. A bad argument or an unreadable script therefore ends the program before anything is
// created on disk.
int main(int argc, char** argv) {
  std::string script_path;
  std::filesystem::path out_dir;
  bool mouse = true;
  // Arguments are taken from left to right and the first one that ends the run decides: "a.txt
  // --help" prints the help, while "a.txt b.txt --help" stops at the second script.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") return PrintProgramInfo(PROGRAM, USAGE);
    if (arg == "--version") return PrintProgramInfo(PROGRAM, VersionLine(PROGRAM));
    // The word after --out is taken as it stands, even when it begins with a dash, and ++i keeps
    // the loop from reading it again. When --out is given twice, the last folder counts.
    if (arg == "--out" && i + 1 < argc) {
      out_dir = argv[++i];
    } else if (arg == "--out") {
      return BadArguments(PROGRAM, "--out needs a folder");
    } else if (arg == "--no-mouse") {
      mouse = false;
    } else if (!arg.empty() && arg[0] != '-' && script_path.empty()) {
      script_path = arg;
    } else if (!arg.empty() && arg[0] != '-') {
      return BadArguments(PROGRAM, "only one script can be run (\"" + ShownPath(script_path) +
                                       "\" and \"" + ShownPath(arg) + "\")");
    } else {
      // An empty argument ends up here as well, because both branches before this one ask for a
      // first character that is not a dash.
      return BadArguments(PROGRAM, "unknown option " + Quoted(arg));
    }
  }
  // These checks wait until the whole line has been read, so the script and the options may come
  // in any order. An empty folder name after --out is caught here too.
  if (script_path.empty()) return BadArguments(PROGRAM, "no script given");
  if (out_dir.empty()) return BadArguments(PROGRAM, "no --out folder given");

  // A script is a regular file of bounded size: /dev/zero or a named pipe is refused at once.
  std::string script, why;
  if (!ReadRegularFile(script_path, MAX_SCRIPT_BYTES, script, why)) {
    std::cerr << "slotsmith-replay: the script " << ShownPath(script_path) << " " << why << "\n";
    return EXIT_BAD_SCRIPT;
  }
  std::error_code error;
  // The error_code form reports a failure instead of throwing, and a folder that already exists is
  // no error. A failure counts as a bad argument, status 2, since the folder came from the command
  // line.
  std::filesystem::create_directories(out_dir, error);
  if (error) {
    std::cerr << "slotsmith-replay: cannot create " << ShownPath(out_dir.string()) << ": "
              << error.message() << "\n";
    return EXIT_BAD_ARGUMENTS;
  }

  try {
    // Start has to come before RunProgram, which draws and reads its input through the backend set
    // up here. A script whose content is refused gives the same status 4 as one that cannot be
    // read.
    headless::Start(script, {out_dir, mouse});
  } catch (const headless::BadScript& bad) {
    std::cerr << "slotsmith-replay: " << ShownPath(script_path) << ": " << bad.what() << "\n";
    return EXIT_BAD_SCRIPT;
  }

  int status = 0;
  try {
    // ScriptExhausted is thrown from inside the program's input handling and leaves RunProgram
    // past its CloseGraph. It is caught here rather than around the whole of main so that the
    // picture and the log below are still written, showing where the script ran out.
    status = RunProgram();
  } catch (const headless::ScriptExhausted& exhausted) {
    std::cerr << "slotsmith-replay: " << exhausted.what() << "\n";
    status = EXIT_SCRIPT_RAN_OUT;
  }
  // Reached both after a normal end and after a script that ran out. A failed write of either file
  // is reported on the error stream and leaves the status of the run as it is, and a failed
  // picture does not keep the log from being written.
  if (!headless::WritePng(out_dir / "final.png")) {
    std::cerr << "slotsmith-replay: cannot write " << ShownPath((out_dir / "final.png").string())
              << "\n";
  }
  if (!WriteTextLog(out_dir / "text.log")) {
    std::cerr << "slotsmith-replay: cannot write " << ShownPath((out_dir / "text.log").string())
              << "\n";
  }
  return status;
}
