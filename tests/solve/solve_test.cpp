// Runs the built slotsmith-solve on small data files and reads what it prints.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct SolveRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// `arguments` are passed through the shell as they stand (the test's own file names only).
SolveRun Solve(const std::string& arguments) {
  const fs::path dir = fs::temp_directory_path();
  const std::string tag = std::to_string(::getpid());
  const fs::path out = dir / ("solve_out_" + tag), err = dir / ("solve_err_" + tag);
  const std::string command = std::string("'") + SLOTSMITH_SOLVE + "' " + arguments + " >'" +
                              out.string() + "' 2>'" + err.string() + "' </dev/null";
  SolveRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = Contents(out);
  run.err = Contents(err);
  fs::remove(out);
  fs::remove(err);
  return run;
}

std::string Fixture(const char* name) {
  return std::string("'") + SLOTSMITH_TEST_DIR + "/" + name + "'";
}

std::string Entry(int position, int total, int longest, int days, const char* choice) {
  return "{\"position\":" + std::to_string(position) +
         ",\"empty\":false,\"total_break\":" + std::to_string(total) +
         ",\"longest_break\":" + std::to_string(longest) + ",\"days\":" + std::to_string(days) +
         ",\"choice\":[" + choice + "]}";
}

std::string Empty(int position) {
  return "{\"position\":" + std::to_string(position) + ",\"empty\":true}";
}

// The fixture's eight combinations, in odometer order: (1,1,1) Monday 9, 10, 11 o'clock,
// breaks 2 + 2; (1,1,2) 2 days, break 2; (1,2,x) overlap on Monday; (2,1,1) 2 days, break 2;
// (2,1,2) 3 days, no break; (2,2,1) 2 days, break 8; (2,2,2) 3 days, no break.
TEST(SolveTest, JsonGivesTheBestListOfTheSequentialSearch) {
  struct Case {
    const char* options;
    std::string best;
  };
  const Case CASES[] = {
      {"", Entry(1, 4, 2, 1, "1,1,1") + "," + Entry(2, 2, 2, 2, "1,1,2") + "," +
               Entry(3, 2, 2, 2, "2,1,1")},
      {"--mode breaks --report 4", Entry(1, 0, 0, 3, "2,1,2") + "," + Entry(2, 0, 0, 3, "2,2,2") +
                                       "," + Entry(3, 2, 2, 2, "1,1,2") + "," +
                                       Entry(4, 2, 2, 2, "2,1,1")},
      {"--mode breaks --day-limit 2 --report 5",
       Entry(1, 2, 2, 2, "1,1,2") + "," + Entry(2, 2, 2, 2, "2,1,1") + "," +
           Entry(3, 4, 2, 1, "1,1,1") + "," + Entry(4, 8, 8, 2, "2,2,1") + "," + Empty(5)},
      {"--max-break 5 --report 3",
       Entry(1, 0, 0, 3, "2,1,2") + "," + Entry(2, 0, 0, 3, "2,2,2") + "," + Empty(3)},
      {"--max-break=10 --report=1", Entry(1, 4, 2, 1, "1,1,1")},
      {"--mode breaks --day-limit 1", Entry(1, 4, 2, 1, "1,1,1") + "," + Empty(2) + "," + Empty(3)},
      {"--engine reference --mode days --report 2",
       Entry(1, 4, 2, 1, "1,1,1") + "," + Entry(2, 2, 2, 2, "1,1,2")},
      {"--engine fast --threads 2 --report 2",
       Entry(1, 4, 2, 1, "1,1,1") + "," + Entry(2, 2, 2, 2, "1,1,2")},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.options);
    const SolveRun run = Solve(Fixture("three_subjects.json") + " --json " + c.options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"total\":8,\"best\":[" + c.best + "]}\n");
  }
}

// When nothing fits, the first smallest set of subjects that cannot be taken together; an empty
// one when the options alone keep every combination out.
TEST(SolveTest, NothingFitsNamesTheSubjectsThatCannotBeTakenTogether) {
  struct Case {
    const char* file;
    const char* options;
    const char* cannot_combine;
    const char* sentence;  // a piece of the table's output
  };
  const Case CASES[] = {
      {"no_fit.json", "", "[1,3]",
       "No combination fits: \"Algebra\" and \"Chemistry\" cannot be taken together: every "
       "course of \"Algebra\" clashes with every course of \"Chemistry\".\n"},
      {"blocked_pair.json", "--report 2", "[2,3]",
       "No combination fits: \"Physics\" and \"Ethics\" cannot be taken together: every course "
       "of both has a class on Monday at 9:15.\n"},
      {"three_subjects.json", "--mode breaks --day-limit 1 --max-break 5", "[]",
       "No combination fits: the subjects can all be taken together without a clash, but no such "
       "combination keeps to the options (a longest single break of at most 5 min, at most 1 "
       "day).\n"},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.file);
    const SolveRun json = Solve(Fixture(c.file) + " --json " + c.options);
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(std::string("],\"cannot_combine\":") + c.cannot_combine + "}\n"),
              std::string::npos)
        << json.out;
    const SolveRun table = Solve(Fixture(c.file) + " " + c.options);
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find(c.sentence), std::string::npos) << table.out;
  }
  // With a combination found there is nothing to explain.
  const SolveRun found = Solve(Fixture("three_subjects.json") + " --json");
  EXPECT_EQ(found.out.find("cannot_combine"), std::string::npos);
  EXPECT_EQ(Solve(Fixture("three_subjects.json")).out.find("No combination"), std::string::npos);
}

TEST(SolveTest, TableNamesTheCoursesOfEachPlace) {
  const SolveRun run = Solve(Fixture("three_subjects.json") + " --report 4");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Combinations: 8"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("#1  1 day, total break 20 min, longest break 10 min"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("B                               B1  (course 1)"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("#4  2 days, total break 40 min, longest break 40 min"), std::string::npos)
      << run.out;
  EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST(SolveTest, ExitCodesTellBadArgumentsFromUnsearchableFiles) {
  const fs::path broken =
      fs::temp_directory_path() / ("solve_broken_" + std::to_string(::getpid()) + ".json");
  std::ofstream(broken) << "{\"format\": \"slotsmith-schedule\", \"version\": 1, \"subjects\": [";
  struct Case {
    std::string arguments;
    int status;
    const char* message;  // a piece of standard error
  };
  const std::string file = Fixture("three_subjects.json");
  const Case CASES[] = {
      {"", 2, "no data file given"},
      {file + " --fast", 2, "unknown option \"--fast\""},
      {file + " --mode weekly", 2, "--mode \"weekly\": expected days or breaks"},
      {file + " --report 0", 2, "--report \"0\""},
      {file + " --report 11", 2, "--report \"11\""},
      {file + " --max-break ten", 2, "--max-break \"ten\""},
      {file + " --max-break 40000", 2, "--max-break \"40000\""},
      // The options editor's ranges: 0:00 to 23:55 for a break, 1 to 7 days.
      {file + " --max-break -5", 2,
       "--max-break \"-5\": expected minutes, a whole number from 0 to 1435"},
      {file + " --max-break 32767", 2, "from 0 to 1435 (0:00 to 23:55)"},
      {file + " --max-break 1436", 2, "--max-break \"1436\""},
      {file + " --day-limit 0", 2, "--day-limit \"0\": expected days, a whole number from 1 to 7"},
      {file + " --day-limit 8", 2, "--day-limit \"8\""},
      {file + " --day-limit 255", 2, "--day-limit \"255\""},
      {file + " --day-limit", 2, "--day-limit needs a value"},
      {file + " --engine quick", 2, "expected fast or reference"},
      {file + " --json=yes", 2, "--json takes no value"},
      {file + " " + file, 2, "only one data file"},
      {Fixture("missing.json"), 3, "missing.json: cannot be read"},
      {"'" + broken.string() + "'", 3, "not a valid JSON file"},
      {Fixture("no_courses.json"), 3, "subject 2 has no courses"},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.arguments);
    const SolveRun run = Solve(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    if (c.status == 2) {
      EXPECT_NE(run.err.find("usage: slotsmith-solve FILE"), std::string::npos);
    }
  }
  fs::remove(broken);
  const SolveRun help = Solve("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: slotsmith-solve FILE"), std::string::npos);
}

TEST(SolveTest, AResultThatCannotBeWrittenIsAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to write to";
  for (const char* options : {" --json", "", " --help"}) {
    SCOPED_TRACE(options);
    const std::string command = std::string("'") + SLOTSMITH_SOLVE + "' " +
                                Fixture("three_subjects.json") + options +
                                " >/dev/full 2>/dev/null </dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
  }
}

TEST(SolveTest, WarnsAboutCoursesTheChecksWouldQuestionAndStillSearches) {
  const SolveRun run = Solve(Fixture("suspicious_courses.json") + " --json --report 1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"total\":5,", 0), 0u) << run.out;
  const char* WARNINGS[] = {
      "warning: subject 1 \"Art 1\", course 1 \"ART1-01\", slot \"Mon\": 10:00-10:00 does not "
      "begin before it ends",
      "course 2 \"ART1-02\", slot \"Special 1\": 9:00-12:00 on Wed clashes with the course's own "
      "Wed slot 10:00-11:00",
      "course 2 \"ART1-02\", slot \"Special 1\": 9:00-12:00 lasts 3 hours or more",
      "course 3 \"ART1-03\", slot \"Fri\": 13:20-16:20 lasts 3 hours or more",
      // Turned around, but its finish lies within the Tuesday class.
      "course 5 \"ART1-05\", slot \"Special 1\": 10:40-10:20 on Tue clashes with the course's "
      "own Tue slot 10:00-10:30",
  };
  for (const char* warning : WARNINGS) {
    EXPECT_NE(run.err.find(warning), std::string::npos) << warning << "\n" << run.err;
  }
  // 10:30 to 13:20 (an encoded 290) and a lab after its class are fine.
  EXPECT_EQ(run.err.find("ART1-04"), std::string::npos) << run.err;
}

TEST(SolveTest, TheSampleScheduleSearchesCleanly) {
  const SolveRun run = Solve(std::string("'") + SLOTSMITH_SOURCE_DIR + "/data/sample.json' --json");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("\"empty\":true"), std::string::npos) << run.out;
}

}  // namespace
