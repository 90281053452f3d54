// The scenarios: replay scripts that drive the whole program, each checked by what it says in
// its own comment lines:
//   # uses PATH as NAME     copy PATH (relative to the source tree) into the run's directory
//   # expect exit N         the exit status of slotsmith-replay
//   # expect text STRING    a text containing STRING was drawn
//   # expect count N STRING exactly N texts containing STRING were drawn
//   # expect file NAME      the run left a file NAME in its directory
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay_run.h"

namespace {

const std::filesystem::path SOURCE_DIR = SLOTSMITH_SOURCE_DIR;
const std::filesystem::path SCRIPTS = std::filesystem::path(SLOTSMITH_TEST_DIR) / "scripts";

struct Expectations {
  std::vector<std::pair<std::filesystem::path, std::string>> Files;
  int Exit = 0;
  std::vector<std::string> Texts;
  std::vector<std::pair<int, std::string>> Counts;
  std::vector<std::string> LeftFiles;
};

Expectations ReadExpectations(const std::filesystem::path& script) {
  Expectations e;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string hash, verb, what;
    words >> hash >> verb;
    if (hash != "#") continue;
    if (verb == "uses") {
      std::string path, as, name;
      words >> path >> as >> name;
      e.Files.emplace_back(SOURCE_DIR / path, name);
      continue;
    }
    if (verb != "expect") continue;
    words >> what;
    std::string rest;
    if (what == "exit") {
      words >> e.Exit;
    } else if (what == "text") {
      std::getline(words >> std::ws, rest);
      e.Texts.push_back(rest);
    } else if (what == "count") {
      int n = 0;
      words >> n;
      std::getline(words >> std::ws, rest);
      e.Counts.emplace_back(n, rest);
    } else if (what == "file") {
      words >> rest;
      e.LeftFiles.push_back(rest);
    }
  }
  return e;
}

TEST(Scenarios, EachScriptDoesWhatItSays) {
  const char* const scripts[] = {
      "quit_at_input_type",
  };
  for (const char* name : scripts) {
    SCOPED_TRACE(name);
    const std::filesystem::path script = SCRIPTS / (std::string(name) + ".txt");
    const Expectations e = ReadExpectations(script);
    const ReplayRun run = Replay(script, e.Files, name);
    EXPECT_EQ(run.ExitCode, e.Exit) << run.Stderr;
    for (const std::string& text : e.Texts) EXPECT_GE(CountTexts(run, text), 1) << text;
    for (const auto& [n, text] : e.Counts) EXPECT_EQ(CountTexts(run, text), n) << text;
    for (const std::string& file : e.LeftFiles) {
      EXPECT_TRUE(std::filesystem::exists(run.Dir / file)) << file;
    }
    EXPECT_TRUE(std::filesystem::exists(run.Dir / "out" / "final.png"));
  }
}

}  // namespace
