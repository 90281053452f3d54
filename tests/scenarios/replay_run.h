#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

// One line of the text log: where a text was drawn, and the text.
struct LoggedText {
  int X = 0, Y = 0;
  std::string Text;
};

// Runs slotsmith-replay on a script in a fresh directory of its own and collects what it left;
// the directory goes with the run.
struct ReplayRun {
  explicit ReplayRun(const std::string& name) : Dir("slotsmith-scenario-" + name) {}
  int ExitCode = -1;
  TempFolder Dir;                 // the current directory of the run
  std::vector<LoggedText> Texts;  // DIR/out/text.log, in order
  std::string Stderr;
};

// `files` are copied into the run's directory before it starts, each as a pair of source
// path and the name it gets there.
ReplayRun Replay(const std::filesystem::path& script,
                 const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                 const std::string& name);

// How many texts contain `text`.
int CountTexts(const ReplayRun& run, const std::string& text);

// The whole file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
