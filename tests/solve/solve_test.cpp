// Runs the built slotsmith-solve on small data files and reads what it prints.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/term_dates.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// status stays -1 unless the command ended with an exit code, so it equals no status a test
// expects.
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
  const TempFolder dir("solve_run");
  const fs::path out = dir / "out", err = dir / "err";
  const std::string command = std::string("'") + SLOTSMITH_SOLVE + "' " + arguments + " >'" +
                              out.string() + "' 2>'" + err.string() + "' </dev/null";
  SolveRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = Contents(out);
  run.err = Contents(err);
  return run;
}

std::string Fixture(const char* name) {
  return std::string("'") + SLOTSMITH_TEST_DIR + "/" + name + "'";
}

std::string Entry(int position, int total, int longest, int days, const char* choice) {
  // The callers compare the output as text, so the keys must stand in the order the program prints
  // them. Breaks count five-minute steps: a total of 4 is 20 minutes.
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
  // By default three places are listed and fewer days win, then the shorter total break. With
  // --mode breaks the break comes first: (2,1,2) with no break beats (1,1,1) with one day. Equal
  // scores keep odometer order, which is why (1,1,2) stands before (2,1,1). --max-break is in
  // minutes and the limit itself is allowed: 10 admits a longest break of 2 steps, 5 leaves just
  // the two combinations without a break. Places left over are printed as empty, as with
  // --day-limit 2, where four combinations fill five places.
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
    // The total is 2 x 2 x 2 = 8 under all these options, so it also counts combinations that
    // overlap or that a limit keeps out. The exact match also holds both engines to the same list.
    EXPECT_EQ(run.out, "{\"total\":8,\"best\":[" + c.best + "]}\n");
  }
}

// When nothing fits, the first smallest set of subjects that cannot be taken together; an empty
// one when the options alone keep every combination out.
// The break rule as the help and the README state it, one day per example: 9:45 to 10:00 and
// 13:50 to 14:00 count whole before a class on the hour (3 and 2 steps), 10:00 to 10:50 is the
// gap minus five minutes (9 steps).
TEST(SolveTest, BreaksCountTheWholeGapBeforeAClassOnTheHour) {
  const SolveRun run =
      Solve(Fixture("break_rule.json") + " --json --mode breaks --day-limit 7 --report 3");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "{\"total\":3,\"best\":[" + Entry(1, 2, 2, 3, "1,3") + "," +
                         Entry(2, 3, 3, 3, "1,1") + "," + Entry(3, 9, 9, 3, "1,2") + "]}\n");
}

TEST(SolveTest, NothingFitsNamesTheSubjectsThatCannotBeTakenTogether) {
  struct Case {
    const char* file;
    const char* options;
    const char* cannot_combine;
    const char* sentence;  // a piece of the table's output
  };
  const Case CASES[] = {
      {"no_fit.json", "", "[1,3]",
       "No combination fits. \"Algebra\" and \"Chemistry\" cannot be taken together: every "
       "course of \"Algebra\" clashes with every course of \"Chemistry\".\n"},
      {"blocked_pair.json", "--report 2", "[2,3]",
       "No combination fits. \"Physics\" and \"Ethics\" cannot be taken together: every course "
       "of both has a class on Monday at 9:15.\n"},
      {"three_subjects.json", "--mode breaks --day-limit 1 --max-break 5", "[]",
       "No combination fits. Every subject can be taken with the others without a clash, but no "
       "combination keeps to the options (a longest single break of at most 0:05, at most 1 "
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
  // The mode line counts its days as the sentence does.
  EXPECT_NE(Solve(Fixture("three_subjects.json") + " --mode breaks --day-limit 1")
                .out.find("(at most 1 day, max. break"),
            std::string::npos);
}

TEST(SolveTest, TableNamesTheCoursesOfEachPlace) {
  const SolveRun run = Solve(Fixture("three_subjects.json") + " --report 4");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Combinations: 8"), std::string::npos) << run.out;
  // The table turns steps into minutes: a total of 4 is 20 min and a longest break of 2 is 10 min.
  // Place 4 is (2,2,1) with 8 steps, ahead of the combinations without breaks because those take 3
  // days.
  EXPECT_NE(run.out.find("#1  1 day, total break 20 min, longest break 10 min"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("B                               B1  (course 1)"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("#4  2 days, total break 40 min, longest break 40 min"), std::string::npos)
      << run.out;
  EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST(SolveTest, ExitCodesTellBadArgumentsFromUnsearchableFiles) {
  const TempFolder folder("solve_exit_codes");
  const fs::path broken = folder / "broken.json";
  std::ofstream(broken) << "{\"format\": \"slotsmith-schedule\", \"version\": 1, \"subjects\": [";
  // A named pipe without a writer: refused at once rather than waited on for ever.
  // A registrar's catalogue: by its name, or by what it holds.
  const std::string catalogue_text = "Subject,Title,Section,Days,Start,End\nA 1,A,1,MW,9:00,9:50\n";
  const fs::path catalogue = folder / "fall.csv";
  std::ofstream(catalogue) << catalogue_text;
  const fs::path unnamed_catalogue = folder / "fall.txt";
  std::ofstream(unnamed_catalogue) << catalogue_text;
  const fs::path pipe = folder / "pipe.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    std::string arguments;
    int status;
    std::string message;  // a piece of standard error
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
      // An argument is quoted cut, as the data file's values are.
      {file + " --mode " + std::string(5000, 'w'), 2,
       "--mode \"" + std::string(40, 'w') + "...\": expected days or breaks\n"},
      {file + " --json=yes", 2, "--json takes no value"},
      {file + " " + file, 2, "only one data file"},
      {Fixture("missing.json"), 3, "missing.json: cannot be read"},
      {"'" + broken.string() + "'", 3, "not a valid JSON file"},
      {Fixture("no_courses.json"), 3, "subject 2 has no courses"},
      {"'" + pipe.string() + "'", 3, "is a named pipe (FIFO), not a file"},
      {"/dev/zero", 3, "/dev/zero: is a character device, not a file"},
      {"'" + catalogue.string() + "'", 3,
       "fall.csv looks like a registrar's catalogue, not a data file: slotsmith-import"},
      {"'" + unnamed_catalogue.string() + "'", 3, "fall.txt looks like a registrar's catalogue"},
      {Fixture("missing.csv"), 3, "missing.csv: cannot be read"},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.arguments);
    const SolveRun run = Solve(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    if (c.status == 2) {
      // The reason and where the help is: not the whole help.
      EXPECT_NE(run.err.find("\nTry 'slotsmith-solve --help'.\n"), std::string::npos) << run.err;
      EXPECT_EQ(run.err.find("Usage:"), std::string::npos) << run.err;
    }
  }
  const SolveRun help = Solve("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: slotsmith-solve FILE"), std::string::npos);
}

// A file's name in a message is the user's own and stays whole; only an absurdly long one is
// cut, so that the message does not grow with it.
TEST(SolveTest, MessagesNameFilesWholeUnlessAbsurdlyLong) {
  const TempFolder folder("solve_file_names");
  const fs::path normal = folder / (std::string(100, 'n') + ".json");
  fs::copy_file(std::string(SLOTSMITH_TEST_DIR) + "/no_courses.json", normal);
  const SolveRun whole = Solve("'" + normal.string() + "'");
  EXPECT_EQ(whole.status, 3);
  EXPECT_NE(whole.err.find(normal.string() + ": subject 2 has no courses"), std::string::npos)
      << whole.err;

  const std::string absurd = (folder / std::string(5000, 'a')).string();
  const std::string three = Fixture("three_subjects.json");
  struct Case {
    std::string arguments;
    int status;
  };
  const Case CASES[] = {
      {"'" + absurd + ".json'", 3},                  // the data file cannot be read
      {three + " --ics '" + absurd + "/x.ics'", 1},  // nor the calendar written
      {three + " '" + absurd + "'", 2},              // a second data file
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.arguments.substr(0, 80));
    const SolveRun run = Solve(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err.substr(0, 400);
    const std::string first_line = run.err.substr(0, run.err.find('\n'));
    EXPECT_LT(first_line.size(), 600u) << first_line.substr(0, 400);
    EXPECT_NE(first_line.find("aaa...aaa"), std::string::npos) << first_line;
  }
}

// The fixture's limits leave out Math's Tuesday evening and Friday courses and Physics' Tuesday
// evening course; the command line replaces a kind of limit, --no-limits drops the file's.
TEST(SolveTest, LimitsFromTheFileAndTheCommandLineAreAppliedAndReported) {
  const std::string file = Fixture("limits.json");
  const std::string file_limits =
      R"("limits":{"busy":[{"days":"Tue","start":"18:00","finish":"22:00"}],"free":"Fri"})";
  struct Case {
    std::string options;
    std::string json;  // the whole output of --json
  };
  const Case CASES[] = {
      {"", "{\"total\":2," + file_limits + ",\"left_out\":[2,1,0],\"best\":[" +
               Entry(1, 0, 0, 3, "1,2,1") + "," + Entry(2, 0, 0, 3, "1,2,2") + "]}\n"},
      // Another busy time instead of the file's: Physics keeps its Tuesday course only (blanks
      // around the dash are fine).
      {"--busy \"Thu 18:00 - 22:00\"",
       R"({"total":4,"limits":{"busy":[{"days":"Thu","start":"18:00","finish":"22:00"}],)"
       R"("free":"Fri"},"left_out":[1,1,0],"best":[)" +
           Entry(1, 0, 0, 3, "1,1,1") + "," + Entry(2, 0, 0, 3, "1,1,2") + "]}\n"},
      // No lunch on Wednesday with the course at 12:00: it is left out like a clash.
      {"--lunch \"12:00 -13:00 60\"",
       "{\"total\":2,\"limits\":{\"busy\":[{\"days\":\"Tue\",\"start\":\"18:00\",\"finish\":"
       "\"22:00\"}],\"free\":\"Fri\",\"lunch\":{\"from\":\"12:00\",\"to\":\"13:00\",\"minutes\":"
       "60}},\"left_out\":[2,1,0],\"best\":[" +
           Entry(1, 0, 0, 3, "1,2,1") + "," + Empty(2) + "]}\n"},
      {"--no-limits --report 1", "{\"total\":12,\"best\":[" + Entry(1, 0, 0, 3, "1,1,1") + "]}\n"},
      {"--no-limits --not-after 19:30 --report 1",
       R"({"total":6,"limits":{"not_after":"19:30"},"left_out":[0,1,0],"best":[)" +
           Entry(1, 0, 0, 3, "1,2,1") + "]}\n"},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.options);
    for (const char* engine : {"fast", "reference"}) {
      const SolveRun run = Solve(file + " --json --report 2 " + c.options + " --engine " + engine);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, c.json);
    }
  }
  const SolveRun table = Solve(file + " --report 1");
  EXPECT_NE(table.out.find("Combinations: 2\nMode: fewest days (max. break 200 min)\nLimits: busy "
                           "Tue 18:00-22:00, free Fri\nLeft out by the limits: Math: 2 of 3 "
                           "courses, Physics: 1 of 2 courses\n"),
            std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("Physics                         P2  (course 2)"), std::string::npos)
      << table.out;
  // Without limits the table and the JSON are as they always were.
  EXPECT_EQ(Solve(file + " --no-limits").out.find("imits"), std::string::npos);
}

TEST(SolveTest, NothingFitsSaysWhichLimitEmptiesASubjectOrThatLunchKeepsAllOut) {
  struct Case {
    const char* options;
    const char* tail;      // the JSON's end
    const char* sentence;  // a piece of the table's output
  };
  const Case CASES[] = {
      {"--busy \"Tue 18:00-22:00\" --busy \"Thu 18:00-22:00\"",
       R"("cannot_combine":[2],"kept_out_by":"limits"})",
       "No combination fits. No course of Physics meets your limits: busy Tue 18:00-22:00, busy "
       "Thu 18:00-22:00.\n"},
      {"--busy \"Wed 8:00-9:00\" --lunch \"12:00-13:00 60\"",
       R"("cannot_combine":[],"kept_out_by":"lunch"})",
       "No combination fits. Every subject can be taken with the others without a clash, but no "
       "combination leaves time for lunch (60 min within 12:00-13:00 on every day with "
       "classes).\n"},
      // Art's one course left fills the lunch window, and three days are too many.
      {"--busy \"Wed 8:00-9:00\" --lunch \"12:00-13:00 60\" --mode breaks --day-limit 2",
       R"("cannot_combine":[],"kept_out_by":"lunch and options each"})",
       "but no combination leaves time for lunch (60 min within 12:00-13:00 on every day with "
       "classes), and none keeps to the options either (a longest single break of at most 3:20, "
       "at most 2 days).\n"},
      {"--free Mon,Wed --no-limits --not-before 9:00",
       R"("cannot_combine":[3],"kept_out_by":"limits"})",
       "No combination fits. No course of Art meets your limits: not before 9:00, free Mon,Wed.\n"},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.options);
    const SolveRun json = Solve(Fixture("limits.json") + " --json " + c.options);
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(std::string(c.tail) + "\n"), std::string::npos) << json.out;
    const SolveRun table = Solve(Fixture("limits.json") + " " + c.options);
    EXPECT_NE(table.out.find(c.sentence), std::string::npos) << table.out;
  }
}

TEST(SolveTest, BadLimitsAreRefusedNamingTheRange) {
  const std::string file = Fixture("limits.json");
  struct Case {
    std::string options;
    std::string message;
  };
  const Case CASES[] = {
      {"--busy \"Tue 22:00-18:00\"",
       "--busy \"Tue 22:00-18:00\": the end 18:00 is not after the start 22:00"},
      {"--busy \"Tue 18:00-25:00\"", "\"25:00\" is not a time (H:MM, 0:00 to 24:00)"},
      {"--busy \"Tue 24:00-24:00\"", "\"24:00\" is not a time (H:MM, 0:00 to 23:59)"},
      {"--busy \"Tue 9-10\"", "\"9\" is not a time (H:MM"},
      {"--busy \"Xyz 18:00-22:00\"", "\"Xyz\" is not a list of days (such as Tue, Mon,Wed, MWF"},
      {"--busy 18:00-22:00", "expected days and a span of time, such as \"Tue 18:00-22:00\""},
      {"--busy Tue", "--busy \"Tue\": expected days and a span of time"},
      // The part that is wrong is named, and what the value should look like.
      {"--busy \"Mon 9:00 -\"",
       "--busy \"Mon 9:00 -\": \"9:00 -\" is not a span of time (H:MM-H:MM, such as 18:00-22:00)"},
      {"--busy \"Mon 9:00-10:00 extra\"",
       "--busy \"Mon 9:00-10:00 extra\": unexpected \"extra\" after the span of time (expected "
       "days and a span of time, such as \"Tue 18:00-22:00\")"},
      {"--busy \"Mon 9:00 10:00\"", "\"9:00 10:00\" is not a span of time"},
      {"--not-before 24:00", "--not-before \"24:00\": expected a time H:MM from 0:00 to 23:59"},
      {"--not-after 24:01", "--not-after \"24:01\": expected a time H:MM from 0:00 to 24:00"},
      {"--not-after 5pm", "--not-after \"5pm\""},
      {"--free \"Fri or Sat\"", "--free \"Fri or Sat\": expected days, such as Fri, Sat,Sun"},
      {"--lunch \"11:30-12:00 45\"",
       "--lunch \"11:30-12:00 45\": 45 minutes do not fit in 11:30-12:00 (from 1 to 30 minutes)"},
      // The data file's messages for the same minutes are these.
      {"--lunch \"11:30-13:30 0\"",
       "--lunch \"11:30-13:30 0\": 0 minutes do not fit in 11:30-13:30 (from 1 to 120 minutes)"},
      {"--lunch \"11:30-13:30 -5\"", "-5 minutes do not fit in 11:30-13:30"},
      {"--lunch \"11:30-13:30 99999999999 min\"", ": 99999999999 minutes do not fit"},
      {"--lunch \"11:30-13:30 half\"",
       ": \"half\" is not a whole number of minutes (from 1 to 120 minutes)"},
      {"--lunch \"13:00-12:00 30\"", "the end 12:00 is not after the start 13:00"},
      {"--lunch \"13:00-12:00 half\"", "the end 12:00 is not after the start 13:00"},
      {"--lunch 11:30-13:30", "expected a span of time and minutes, such as \"11:30-13:30 30\""},
      {"--lunch \"11:30 - 13:30\"", "expected a span of time and minutes"},
      {"--no-limits=yes", "--no-limits takes no value"},
      {"--busy", "--busy needs a value"},
      {"--not-before 12:00 --not-after 12:00",
       "--not-after 12:00 is not later than --not-before 12:00"},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.options);
    const SolveRun run = Solve(file + " " + c.options);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
  // Against the file's own limits too.
  const TempFolder folder("solve_limits");
  const fs::path late = folder / "late.json";
  std::ofstream(late) << R"({"format": "slotsmith-schedule", "version": 1,
    "limits": {"not_before": "13:00"},
    "subjects": [{"name": "S", "courses": [{"code": "C", "slots": {}}]}]})";
  const SolveRun run = Solve("'" + late.string() + "' --not-after 12:00");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--not-after 12:00 is not later than the data file's not before 13:00"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(Solve("'" + late.string() + "' --not-after 12:00 --no-limits").status, 0);
}

// Writes to /dev/full fail as on a full disk. Short output mostly sits in a buffer until the end,
// so the program has to notice a failed final flush too, or it would exit with 0.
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
  // rfind with position 0 can match only at the start, which makes it a prefix test. Five
  // combinations mean that the courses warned about still take part in the search.
  EXPECT_EQ(run.out.rfind("{\"total\":5,", 0), 0u) << run.out;
  // Exactly 3 hours already counts: 13:20 to 16:20 is 180 minutes, though its encoded difference
  // is 300, while 10:30 to 13:20 is 170 minutes and passes.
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

// The calendar read back by Python's icalendar (tests/solve/ics_events.py): one line per event,
// SUMMARY|DTSTART|DTEND|its weekly dates, then "UID ..." lines.
std::string EventsOf(const fs::path& ics) {
  const fs::path listing = ics.string() + ".txt";
  // Errors of the script go into the same listing, so that a failed run returns them to the test
  // as the text after "failed: ".
  const std::string command = std::string("'") + SLOTSMITH_PYTHON + "' '" + SLOTSMITH_TEST_DIR +
                              "/ics_events.py' '" + ics.string() + "' >'" + listing.string() +
                              "' 2>&1";
  const int raw = std::system(command.c_str());
  std::string out = Contents(listing);
  fs::remove(listing);
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0 ? out : "failed: " + out;
}

std::string WithoutUids(const std::string& listing) {
  return listing.substr(0, listing.find("UID "));
}

class SolveCalendarTest : public ::testing::Test {
 protected:
  const TempFolder folder_{"solve_calendar"};
  const fs::path dir_ = folder_.Path();
};

TEST_F(SolveCalendarTest, WritesTheChosenCoursesWeeklyOverTheTerm) {
  const fs::path ics = dir_ / "week.ics";
  // The file's term starts on a Wednesday: the first week is the one of that day, from Monday.
  const SolveRun run = Solve(Fixture("term_week.json") + " --ics '" + ics.string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nCalendar: combination 1 in " + ics.string() +
                         ", 2 weeks from Wednesday 2027-01-13\n"),
            std::string::npos)
      << run.out;
  const std::string listing = EventsOf(ics);
  // Each event has two dates, one per week. Monday's class falls two days before the term's start
  // date, since the first week is taken whole. Biology ends at midnight, which must become 0:00 of
  // the following day and not of the same one. The comma and semicolon in the name have a special
  // meaning in iCalendar text, so they must be escaped in the file to come back whole.
  EXPECT_EQ(WithoutUids(listing),
            "Art, Design; Media (ART-01)|2027-01-11T09:00:00|2027-01-11T09:50:00|"
            "2027-01-11T09:00:00,2027-01-18T09:00:00\n"
            "Art, Design; Media (ART-01)|2027-01-16T13:00:00|2027-01-16T15:50:00|"
            "2027-01-16T13:00:00,2027-01-23T13:00:00\n"
            "Biology (BIO-02)|2027-01-13T22:00:00|2027-01-14T00:00:00|"
            "2027-01-13T22:00:00,2027-01-20T22:00:00\n");
  // The same export again: the same UIDs, so a calendar updates its events.
  ASSERT_EQ(Solve(Fixture("term_week.json") + " --ics '" + ics.string() + "'").status, 0);
  EXPECT_EQ(EventsOf(ics), listing);

  // The command line beats the file's term.
  const SolveRun other = Solve(Fixture("term_week.json") + " --json --term-start 2027-03-01 " +
                               "--weeks 1 --ics '" + ics.string() + "'");
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_NE(other.out.find(",\"calendar\":{\"file\":\"" + ics.string() +
                           "\",\"position\":1,\"start\":\"2027-03-01\",\"weeks\":1,"
                           "\"default_start\":false,\"default_weeks\":false}}\n"),
            std::string::npos)
      << other.out;
  EXPECT_NE(EventsOf(ics).find("Biology (BIO-02)|2027-03-03T22:00:00|2027-03-04T00:00:00|"
                               "2027-03-03T22:00:00\n"),
            std::string::npos);
}

TEST_F(SolveCalendarTest, WithoutATermTheCalendarStartsOnTheComingMondayAndSaysSo) {
  const fs::path ics = dir_ / "default.ics";
  const CalendarDate before = ComingMonday(LocalToday());
  const SolveRun run =
      Solve(Fixture("three_subjects.json") + " --position 2 --ics '" + ics.string() + "'");
  const CalendarDate after = ComingMonday(LocalToday());
  EXPECT_EQ(run.status, 0) << run.err;
  bool said = false;
  for (const CalendarDate& monday : {before, after}) {
    said = said || run.out.find("Calendar: combination 2 in " + ics.string() +
                                ", 14 weeks from the coming Monday, " + IsoDateText(monday) +
                                " (no term given)\n") != std::string::npos;
  }
  EXPECT_TRUE(said) << run.out;
  // Combination 2 is (1,1,2): A1 and B1 on Monday, C2 on Wednesday, 14 times each.
  const std::string listing = EventsOf(ics);
  for (const char* summary : {"A (A1)|", "B (B1)|", "C (C2)|"}) {
    const std::size_t at = listing.find(summary);
    ASSERT_NE(at, std::string::npos) << listing;
    const std::string line = listing.substr(at, listing.find('\n', at) - at);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 13) << line;
  }
  EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 6) << listing;
}

TEST_F(SolveCalendarTest, RefusesWhatGivesNoCalendar) {
  const std::string ics = "'" + (dir_ / "x.ics").string() + "'";
  struct Case {
    std::string arguments;
    int status;
    const char* message;
  };
  const std::string file = Fixture("three_subjects.json");
  // Exit code 2 is again a wrong command line; 1 means that the request was well formed but no
  // calendar came of it. Position 4 fails because the default list has 3 places. --term-start must
  // be a day that exists, and the one given is the 29th of February in a common year.
  const Case CASES[] = {
      {file + " --ics " + ics + " --position 4", 2, "--position 4 lies past the 3 combinations"},
      {file + " --ics " + ics + " --position 0", 2, "--position \"0\": expected a whole number"},
      {file + " --ics " + ics + " --weeks 61", 2,
       "--weeks \"61\": expected a whole number of weeks"},
      {file + " --ics " + ics + " --term-start 2027-02-29", 2,
       "--term-start \"2027-02-29\": expected a date YYYY-MM-DD"},
      {file + " --weeks 3", 2, "--weeks belongs to --ics, which is not given"},
      {Fixture("no_fit.json") + " --ics " + ics, 1, "combination 1 was not found"},
      {file + " --ics '" + (dir_ / "missing" / "x.ics").string() + "'", 1, "no calendar written: "},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.arguments);
    const SolveRun run = Solve(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir_ / "x.ics"));
  }
}

// The calendar never goes over the data file it was made from, under any of its names; a link
// standing at --ics is replaced and what it led to is kept.
TEST_F(SolveCalendarTest, TheCalendarNeverReplacesTheDataFile) {
  const fs::path data = dir_ / "term.json";
  fs::copy_file(std::string(SLOTSMITH_TEST_DIR) + "/three_subjects.json", data);
  const std::string original = Contents(data);
  fs::create_hard_link(data, dir_ / "hard.ics");
  fs::create_symlink("term.json", dir_ / "named.json");
  fs::create_symlink("term.json", dir_ / "link.ics");
  struct Case {
    const char* file;
    const char* ics;
    int status;
  };
  const Case CASES[] = {
      {"term.json", "term.json", 2},
      {"term.json", "hard.ics", 2},    // the same file under another name
      {"named.json", "term.json", 2},  // the file the data file's link leads to
      {"named.json", "named.json", 2},
      {"term.json", "link.ics", 0},  // the link is replaced by the calendar
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(std::string(c.file) + " --ics " + c.ics);
    const SolveRun run =
        Solve("'" + (dir_ / c.file).string() + "' --ics '" + (dir_ / c.ics).string() + "'");
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(Contents(data), original);
    if (c.status == 2) {
      EXPECT_NE(run.err.find("is the data file"), std::string::npos) << run.err;
      EXPECT_TRUE(run.out.empty()) << run.out;
    }
  }
  EXPECT_FALSE(fs::is_symlink(dir_ / "link.ics"));
  EXPECT_EQ(Contents(dir_ / "link.ics").rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_TRUE(fs::is_symlink(dir_ / "named.json"));
}

// --ics - puts the calendar alone on standard output and the table on standard error; a link
// of the system such as /dev/stdout is never replaced.
TEST_F(SolveCalendarTest, TheCalendarGoesToStandardOutputOnlyAsDash) {
  const std::string file = Fixture("term_week.json");
  const SolveRun run = Solve(file + " --ics -");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u) << run.out;
  EXPECT_EQ(run.out.find("Combinations"), std::string::npos);
  EXPECT_NE(run.err.find("#1  "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\nCalendar: combination 1 on standard output, 2 weeks from Wednesday "
                         "2027-01-13\n"),
            std::string::npos)
      << run.err;
  const fs::path ics = dir_ / "out.ics";
  std::ofstream(ics, std::ios::binary) << run.out;
  EXPECT_NE(EventsOf(ics).find("Biology (BIO-02)|2027-01-13T22:00:00|"), std::string::npos);

  const SolveRun json = Solve(file + " --json --ics -");
  EXPECT_EQ(json.status, 2);
  EXPECT_NE(json.err.find("--json and --ics - would both write to standard output"),
            std::string::npos)
      << json.err;

  // A link of our own in /dev stands for /dev/stdout where one can be made (as root), so that
  // a fault here could never replace the system's; where none can, /dev/stdout cannot be
  // replaced either.
  fs::path link = "/dev/slotsmith-test-stdout-" + std::to_string(::getpid());
  std::error_code none;
  fs::create_symlink("/proc/self/fd/1", link, none);
  if (none) link = "/dev/stdout";
  if (!fs::is_symlink(link)) GTEST_SKIP() << "this system's /dev/stdout is no link";
  const SolveRun dev = Solve(file + " --ics " + link.string());
  const bool kept = fs::is_symlink(link);
  if (link != "/dev/stdout") fs::remove(link);
  EXPECT_EQ(dev.status, 1);
  EXPECT_NE(dev.err.find(link.string() +
                         ": it is a link of the system (in /dev), which is never replaced"),
            std::string::npos)
      << dev.err;
  EXPECT_TRUE(kept);
}

// The weekly events of a term must stay within four-digit years: its last week, Monday to
// Sunday, ends by 9999-12-31 (a Friday), wherever the start and the weeks come from.
TEST_F(SolveCalendarTest, ATermMustEndByTheLastDayOf9999) {
  const std::string ics = " --ics '" + (dir_ / "late.ics").string() + "'";
  const SolveRun late =
      Solve(Fixture("three_subjects.json") + ics + " --term-start 9998-12-31 --weeks 60");
  EXPECT_EQ(late.status, 2);
  EXPECT_NE(late.err.find("the calendar's term: 60 weeks from 9998-12-31 would end on "
                          "10000-02-20, after 9999-12-31, the last day a term may reach (the "
                          "start from --term-start, the weeks from --weeks)"),
            std::string::npos)
      << late.err;
  EXPECT_TRUE(late.out.empty());
  // The file's two weeks after the start given.
  const SolveRun last = Solve(Fixture("term_week.json") + ics + " --term-start 9998-12-31");
  EXPECT_EQ(last.status, 0) << last.err;
  const SolveRun fits =
      Solve(Fixture("three_subjects.json") + ics + " --term-start 9998-12-31 --weeks 52");
  EXPECT_EQ(fits.status, 0) << fits.err;
  const std::string events = EventsOf(dir_ / "late.ics");
  EXPECT_NE(events.find("9999-12-2"), std::string::npos) << events;
  EXPECT_EQ(events.find("10000-"), std::string::npos) << events;
}

}  // namespace
