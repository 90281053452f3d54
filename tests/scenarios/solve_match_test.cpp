// The result screens show exactly what slotsmith-solve finds for the same data file: the total,
// and for every place the subjects' course codes and the three figures, or "not found".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "generators/random_schedule.h"
#include "model/shared_values.h"
#include "replay_run.h"
#include "search/validation.h"
#include "services/schedule_file.h"

namespace {

const std::filesystem::path SOURCE_DIR = SLOTSMITH_SOURCE_DIR;
const std::filesystem::path SCRIPT =
    std::filesystem::path(SLOTSMITH_TEST_DIR) / "scripts" / "load_and_read_results.txt";

const char* const ORDINALS[] = {"", "The", "Second", "Third"};

std::string RunSolve(const std::filesystem::path& file) {
  const std::string command = "'" SLOTSMITH_SOLVE "' '" + file.string() + "' --json";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    output.append(buffer.data(), n);
  }
  pclose(pipe);
  return output;
}

// True when no course would be sent to correction before the search.
bool PassesChecks() {
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i) {
    for (int k = 1; k <= TheSchedule.Subjects[i].CourseCount; ++k) {
      const auto s = static_cast<std::uint8_t>(i);
      const auto c = static_cast<std::uint8_t>(k);
      if (SlotsOk(s, c) == 0 || ClassLengthOk(s, c) == 0) return false;
    }
  }
  return true;
}

// "1 hour 10 minutes." for a break of five-minute steps, as the result screen writes it.
std::string Duration(int steps) {
  const int hours = steps * 5 / 60;
  return std::to_string(hours) + (hours == 1 ? " hour " : " hours ") +
         std::to_string(steps * 5 % 60) + " minutes.";
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The texts of the last screen whose title starts with `title`, up to the next title.
std::vector<LoggedText> ScreenOf(const ReplayRun& run, const std::string& title) {
  std::vector<LoggedText> screen;
  bool collecting = false;
  for (const LoggedText& t : run.Texts) {
    const bool is_title = t.X == 80 && (t.Y == 174 || t.Y == 175) &&
                          t.Text.find(" best combination") != std::string::npos;
    if (is_title) {
      collecting = t.Text.starts_with(title + " best combination");
      if (collecting) screen.clear();
    }
    if (collecting) screen.push_back(t);
  }
  return screen;
}

// Loads `data` as the proposed schedule.json, reads every result screen and compares them with
// slotsmith-solve --json on the same file.
void ExpectScreensMatchSolver(const std::filesystem::path& data, const std::string& name) {
  const nlohmann::json solved = nlohmann::json::parse(RunSolve(data));
  std::ifstream in(data);
  const nlohmann::json schedule = nlohmann::json::parse(in);
  const ReplayRun run = Replay(SCRIPT, {{data, "schedule.json"}}, name);
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_GE(CountTexts(run, "Total number of combinations: " +
                                std::to_string(solved["total"].get<long long>())),
            1);

  for (const nlohmann::json& best : solved["best"]) {
    const int position = best["position"];
    SCOPED_TRACE(position);
    const std::vector<LoggedText> screen = ScreenOf(run, ORDINALS[position]);
    ASSERT_FALSE(screen.empty());
    if (best["empty"]) {
      EXPECT_EQ(screen.front().Text,
                std::string(ORDINALS[position]) + " best combination: not found.");
      continue;
    }
    EXPECT_EQ(screen.front().Text, std::string(ORDINALS[position]) + " best combination is:");
    std::vector<std::string> expected = {
        "Total time of breaks: " + Duration(best["total_break"]),
        "Total days: " + std::to_string(best["days"].get<int>()),
        "The longest single break: " + Duration(best["longest_break"])};
    const nlohmann::json& choice = best["choice"];
    for (std::size_t i = 0; i < choice.size(); ++i) {
      const int course = choice[i];
      expected.push_back(Trimmed(
          " - " + schedule["subjects"][i]["courses"][course - 1]["code"].get<std::string>()));
    }
    std::vector<std::string> shown;
    for (const LoggedText& t : screen) {
      if (t.X == 312 && t.Text.starts_with(" - ")) shown.push_back(Trimmed(t.Text));
      if (t.X == 80 && t.Y >= 385) shown.push_back(t.Text);
    }
    for (const std::string& line : expected) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
    }
    EXPECT_EQ(shown.size(), expected.size());
  }
}

TEST(SolveMatch, ResultScreensShowWhatTheSolverFinds) {
  const char* const files[] = {"data/sample.json", "tests/scenarios/data/ten_subjects.json"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    ExpectScreensMatchSolver(SOURCE_DIR / file, "solve-match");
  }
}

// Random terms that pass the checks before the search (so that Continue goes straight to the
// search), saved as data files.
TEST(SolveMatch, RandomTermsToo) {
  int tried = 0;
  for (std::uint32_t seed = 1; tried < 8 && seed < 200; ++seed) {
    RandomScheduleSettings settings;
    settings.Profile = seed % 2 ? ScheduleProfile::University : ScheduleProfile::Tiny;
    settings.MaxCombinations = 5000;
    settings.AllowReversedSlots = false;
    TheSchedule = RandomSchedule(seed, settings);
    SetDefaultOptions(Options);
    if (!PassesChecks()) continue;
    ++tried;
    SCOPED_TRACE(DescribeSchedule(TheSchedule));
    const TempFolder folder("slotsmith-random");
    const std::filesystem::path file = folder / ("random-" + std::to_string(seed) + ".json");
    std::string error;
    ASSERT_TRUE(WriteScheduleFile(file, TheSchedule, error)) << error;
    ExpectScreensMatchSolver(file, "solve-match-random");
  }
  EXPECT_EQ(tried, 8);
}

}  // namespace
