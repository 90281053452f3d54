/*
 * Runs the replay tool through the shell in the run's own folder, waits for it, and reads back
 * what it left there: exit status, standard error and the text log. Replay fills the ReplayRun in
 * that order, and CountTexts then searches the parsed texts.
 */
#include "replay_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A text.log line: x y colour font direction size "text", with \" and \\ inside the quotes.
LoggedText ParseLogLine(const std::string& line) {
  LoggedText logged;
  std::istringstream(line) >> logged.X >> logged.Y;
  const std::size_t open = line.find('"');
  // Searching from the right finds the closing quote even when escaped quotes stand inside; with
  // fewer than two quotes the text stays empty.
  const std::size_t close = line.rfind('"');
  if (open == std::string::npos || close <= open) return logged;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (line[i] == '\\' && i + 1 < close) ++i;
    logged.Text += line[i];
  }
  return logged;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ReplayRun Replay(const std::filesystem::path& script,
                 const std::vector<std::pair<std::filesystem::path, std::string>>& files,
                 const std::string& name) {
  ReplayRun run(name);
  for (const auto& [source, target] : files) {
    std::filesystem::copy_file(source, run.Dir / target);
  }
  const std::string command = "cd '" + run.Dir.Path().string() + "' && '" SLOTSMITH_REPLAY "' '" +
                              script.string() + "' --out out 2> stderr.txt";
  const int status = std::system(command.c_str());
  // The status is the shell's, which passes on the tool's own; -1 means that the shell could not
  // be run or did not exit normally.
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Stderr = ReadFile(run.Dir / "stderr.txt");
  std::istringstream log(ReadFile(run.Dir / "out" / "text.log"));
  for (std::string line; std::getline(log, line);) run.Texts.push_back(ParseLogLine(line));
  return run;
}

int CountTexts(const ReplayRun& run, const std::string& text) {
  int count = 0;
  for (const LoggedText& t : run.Texts) {
    if (t.Text.find(text) != std::string::npos) ++count;
  }
  return count;
}
