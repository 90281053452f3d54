// The scenarios: replay scripts that drive the whole program, each checked by what it says in
// its own comment lines:
//   # uses PATH as NAME     copy PATH (relative to the source tree) into the run's directory
//   # expect exit N         the exit status of slotsmith-replay
//   # expect text STRING    a text containing STRING was drawn
//   # expect count N STRING exactly N texts containing STRING were drawn
//   # expect at N X Y TEXT  exactly N texts beginning with TEXT were drawn at (X, Y)
//   # expect file NAME [STRING]  the run left a file NAME in its directory (holding STRING)
//   # expect file-lacks NAME STRING  that file does not hold STRING
// A TEXT or STRING in double quotes keeps its blanks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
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
  struct Placed {
    int Count, X, Y;
    std::string Text;
  };
  std::vector<Placed> At;
  std::vector<std::pair<std::string, std::string>> LeftFiles;  // name, text it holds
  std::vector<std::pair<std::string, std::string>> Lacking;    // name, text it lacks
};

int CountAt(const ReplayRun& run, int x, int y, const std::string& prefix) {
  int count = 0;
  for (const LoggedText& t : run.Texts) {
    if (t.X == x && t.Y == y && t.Text.starts_with(prefix)) ++count;
  }
  return count;
}

// The rest of an expectation line, without the quotes around it.
std::string Rest(std::istringstream& words) {
  std::string rest;
  std::getline(words >> std::ws, rest);
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
    rest = rest.substr(1, rest.size() - 2);
  }
  return rest;
}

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
    if (what == "exit") {
      words >> e.Exit;
    } else if (what == "text") {
      e.Texts.push_back(Rest(words));
    } else if (what == "count") {
      int n = 0;
      words >> n;
      e.Counts.emplace_back(n, Rest(words));
    } else if (what == "at") {
      Expectations::Placed placed{};
      words >> placed.Count >> placed.X >> placed.Y;
      placed.Text = Rest(words);
      e.At.push_back(placed);
    } else if (what == "file") {
      std::string name;
      words >> name;
      e.LeftFiles.emplace_back(name, Rest(words));
    } else if (what == "file-lacks") {
      std::string name;
      words >> name;
      e.Lacking.emplace_back(name, Rest(words));
    }
  }
  return e;
}

// The scripts run here, by name.
const char* const SCENARIOS[] = {
    "quit_at_input_type",
    "manual_entry",
    "interrupt_resume",
    "quit_search_new_pass",
    "restart_keeps_options",
    "ten_subjects",
    "slot_conflict",
    "long_class",
    "edit_subjects_courses",
    "continue_without_course",
    "escape_then_continue",
    "failed_load",
    "escape_in_manual_entry",
    "type_over_proposal",
    "limits_in_options_editor",
    "limits_from_the_file",
    "import_catalogue",
};

// Scripts that another test runs with data files of its own.
const char* const RUN_ELSEWHERE[] = {"load_and_read_results"};

// A script left out of both lists would never run and could go stale unnoticed.
TEST(Scenarios, EveryScriptIsRun) {
  std::set<std::string> known(std::begin(SCENARIOS), std::end(SCENARIOS));
  known.insert(std::begin(RUN_ELSEWHERE), std::end(RUN_ELSEWHERE));
  for (const auto& entry : std::filesystem::directory_iterator(SCRIPTS)) {
    if (entry.path().extension() != ".txt") continue;
    EXPECT_TRUE(known.contains(entry.path().stem().string())) << entry.path();
  }
}

TEST(Scenarios, EachScriptDoesWhatItSays) {
  for (const char* name : SCENARIOS) {
    SCOPED_TRACE(name);
    const std::filesystem::path script = SCRIPTS / (std::string(name) + ".txt");
    const Expectations e = ReadExpectations(script);
    const ReplayRun run = Replay(script, e.Files, name);
    EXPECT_EQ(run.ExitCode, e.Exit) << run.Stderr;
    for (const std::string& text : e.Texts) EXPECT_GE(CountTexts(run, text), 1) << text;
    for (const auto& [n, text] : e.Counts) EXPECT_EQ(CountTexts(run, text), n) << text;
    for (const auto& p : e.At) {
      EXPECT_EQ(CountAt(run, p.X, p.Y, p.Text), p.Count) << p.X << " " << p.Y << " " << p.Text;
    }
    for (const auto& [file, text] : e.LeftFiles) {
      ASSERT_TRUE(std::filesystem::exists(run.Dir / file)) << file;
      EXPECT_NE(ReadFile(run.Dir / file).find(text), std::string::npos) << file << ": " << text;
    }
    for (const auto& [file, text] : e.Lacking) {
      EXPECT_EQ(ReadFile(run.Dir / file).find(text), std::string::npos) << file << ": " << text;
    }
    EXPECT_TRUE(std::filesystem::exists(run.Dir / "out" / "final.png"));
  }
}

// The replay tool's own exit codes: 4 for a script it cannot read, 3 when the script runs out
// while the program still waits for input, with the reason on standard error.
TEST(Scenarios, ReplayExitCodes) {
  struct Case {
    const char* Name;
    const char* Script;  // nullptr: no such file
    int Exit;
  };
  const Case cases[] = {
      {"missing-script", nullptr, 4},
      {"unknown-command", "wait-text Choose data input type:\nfrobnicate\n", 4},
      {"bad-key", "key NoSuchKey\n", 4},
      {"ran-out", "wait-text Choose data input type:\nkey Enter\n", 3},
  };
  const TempFolder scripts("slotsmith-scripts");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::filesystem::path script = scripts / (std::string(c.Name) + ".txt");
    if (c.Script != nullptr) std::ofstream(script) << c.Script;
    const ReplayRun run = Replay(script, {}, c.Name);
    EXPECT_EQ(run.ExitCode, c.Exit);
    EXPECT_FALSE(run.Stderr.empty());
  }
}

// A script is a regular file: an endless device or a named pipe without a writer is refused at
// once, naming what it is, instead of filling the memory or waiting for ever.
TEST(Scenarios, ReplayRefusesWhatIsNotARegularFile) {
  const TempFolder folder("slotsmith-fifo");
  const std::filesystem::path fifo = folder / "script.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {"/dev/zero", "is a character device, not a file"},
      {fifo, "is a named pipe (FIFO), not a file"},
      {folder.Path(), "is a folder, not a file"},
  };
  for (const auto& [script, kind] : cases) {
    SCOPED_TRACE(script);
    const ReplayRun run = Replay(script, {}, "not-a-file");
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_NE(run.Stderr.find(kind), std::string::npos) << run.Stderr;
  }
}

}  // namespace
