#pragma once

#include <iostream>
#include <string>
#include <string_view>

#include "slotsmith/version.h"

// What every program answers to --version: its name and the version, on one line.
inline std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + SLOTSMITH_VERSION + "\n";
}

// Writes the answer to --help or --version to standard output. Returns the exit status: 0,
// or 1 with a message on standard error when it could not be written (a full disk, a closed
// pipe), which is a failure like any other.
inline int PrintProgramInfo(std::string_view program, std::string_view text) {
  std::cout << text << std::flush;
  if (std::cout) return 0;
  std::cerr << program << ": cannot write to standard output\n";
  return 1;
}
