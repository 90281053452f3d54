#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line of slotsmith-import.
struct ImportArgs {
  std::string Catalogue;
  std::vector<std::string> Subjects;  // the codes as given, in order; empty: every subject
  std::vector<std::string> LeaveOut;  // each "SUBJECT:SECTION[,SECTION...]"
  std::string Output;                 // empty or "-": standard output
  bool List = false;
  bool Help = false;
  bool Version = false;
};

inline constexpr const char* IMPORT_USAGE =
    "Usage: slotsmith-import CATALOGUE [OPTION]...\n"
    "Turns a registrar's catalogue (CSV, one row per meeting) into a data file of the timetable\n"
    "program: each subject's sections become its courses, a lecture with each tutorial or lab\n"
    "that its links allow.\n"
    "\n"
    "Options:\n"
    "  --subjects C,...   the subjects to take, by code (case ignored), in this order, at most\n"
    "                     10 (default: every subject of the catalogue)\n"
    "  -o OUT.json        write the data file there (default, and with -o -: standard\n"
    "                     output)\n"
    "  --list             list every subject (code, title, sections, courses) and write no\n"
    "                     data file; with --subjects, also their courses with the full codes\n"
    "  --leave-out S:X,Y  leave sections X and Y of subject S out (COMPONENT=X for component\n"
    "                     COMPONENT's section X only); may be given for several subjects\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "Warnings (rows left out, shortened codes with their full codes) go to standard error.\n"
    "Exit status: 0 done; 1 the data file could not be written; 2 bad arguments (an unknown\n"
    "subject or section, more than 10 subjects); 3 a catalogue that cannot be read or turned\n"
    "into courses (the place is named).\n";

// Reads the arguments (without the program name). Nothing when they are wrong; `error` says
// which one and why.
std::optional<ImportArgs> ParseImportArgs(const std::vector<std::string>& args, std::string& error);
