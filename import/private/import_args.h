#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line of slotsmith-import.
struct ImportArgs {
  std::string Catalogue;
  std::vector<std::string> Subjects;  // the codes as given, in order; empty: every subject
  std::vector<std::string> LeaveOut;  // each "SUBJECT:SECTION[,SECTION...]"
  std::string Output;                 // empty: standard output
  bool List = false;
  bool Help = false;
  bool Version = false;
};

inline constexpr const char* IMPORT_USAGE =
    "usage: slotsmith-import CATALOGUE [--subjects CODE,CODE,...] [-o OUT.json] [--list]\n"
    "                        [--leave-out SUBJECT:SECTION,SECTION,...]...\n"
    "Turns a registrar's catalogue (CSV, one row per meeting) into a data file of slotsmith.\n"
    "  --subjects C,...   the subjects to take, by code (case ignored), in this order, at most\n"
    "                     10 (default: every subject of the catalogue)\n"
    "  -o OUT.json        write the data file there (default: standard output)\n"
    "  --list             list every subject (code, title, sections, courses) and write no data\n"
    "                     file; with --subjects, also each of their courses with its full code\n"
    "  --leave-out S:X,Y  leave sections X and Y of subject S out (COMPONENT=X for one\n"
    "                     component's section X); may be given for several subjects\n"
    "  --version          print the program's name and version\n"
    "Exit status: 0 done, 1 the result could not be written, 2 bad arguments (an unknown code,\n"
    "more than 10 subjects), 3 a catalogue that cannot be read or turned into courses.\n";

// Reads the arguments (without the program name). Nothing when they are wrong; `error` says
// which one and why.
std::optional<ImportArgs> ParseImportArgs(const std::vector<std::string>& args, std::string& error);
