#pragma once

#include <iostream>
#include <string>
#include <string_view>

#include "slotsmith/version.h"

// The exit status of every program for a command line it cannot run.
inline constexpr int EXIT_BAD_ARGUMENTS = 2;

// A command line a program cannot run: what is wrong and where the help is, on standard error.
// Returns EXIT_BAD_ARGUMENTS.
inline int BadArguments(std::string_view program, std::string_view why) {
  std::cerr << program << ": " << why << "\nTry '" << program << " --help'.\n";
  return EXIT_BAD_ARGUMENTS;
}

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
