// Runs the built slotsmith-import as a user does: its exit status, what it prints and writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "services/catalog.h"
#include "services/schedule_file.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test writes small CSV catalogues, runs the command through Import and checks the ImportRun
// it gets back, then reads any data file left behind. Import sends both output streams to files
// and loads them into strings, so a result stays valid after the next run overwrites those files.
// Paths are relative throughout, so the helpers depend on the fixture's folder being in place
// first. The fixture also supplies the term.csv that many of the tests share.
struct ImportRun {
  // Stays -1 when the command did not exit normally, a value no test expects.
  int Status = -1;
  std::string Out, Err;
};

// A file that cannot be opened gives an empty string, not an error, so a comparison with "" also
// passes when the file is absent.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& path, const std::string& text) {
  // The stream is a temporary, closed at the end of this statement, so the whole text is in the
  // file before a command reads it.
  std::ofstream(path, std::ios::binary) << text;
}

// `arguments` go through the shell as they stand (the test's own names only), after the shell
// commands of `before` (a limit); it runs in the current folder.
ImportRun Import(const std::string& arguments, const std::string& before = "") {
  // `before` is put in front unchanged and must bring its own separator, as "ulimit -v 400000; "
  // does. The single quotes keep a program path with spaces in one piece, and input from /dev/null
  // means a run can't wait for typing.
  const std::string command =
      before + "'" + SLOTSMITH_IMPORT + "' " + arguments + " >out.txt 2>err.txt </dev/null";
  ImportRun run;
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not the exit code: on Linux an exit with 3 arrives as
  // 0x300, and WEXITSTATUS takes the 3 out.
  run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.Out = Contents("out.txt");
  run.Err = Contents("err.txt");
  return run;
}

const char* const TERM =
    "Subject,Title,Section,Component,Link,Days,Start,End\n"
    "MATH 101,Calculus I,L01,Lecture,A,MWF,9:00,9:50\n"
    "MATH 101,Calculus I,L02,Lecture,B,MWF,11:00,11:50\n"
    "MATH 101,Calculus I,T01,Tutorial,A,R,14:00,14:50\n"
    "MATH 101,Calculus I,T02,Tutorial,B,R,15:00,15:50\n"
    "MATH 101,Calculus I,T03,Tutorial,,T,15:00,15:50\n"
    "CHEM 110,General Chemistry,1,,,TuTh,10:00,11:15\n"
    "CHEM 110,General Chemistry,2,,,TBA,,\n";

class ImportCommandTest : public ::testing::Test {
 protected:
  // folder_ is constructed before SetUp runs, so the relative name falls inside it.
  void SetUp() override { Write("term.csv", TERM); }
  InTempFolder folder_;
};

TEST_F(ImportCommandTest, WritesTheChosenSubjectsAsADataFile) {
  // The names differ from the catalogue in case and spacing on purpose, and come in the opposite
  // order: the data file must follow the order given here, with CHEM 110 first.
  const ImportRun run = Import("term.csv --subjects ' chem 110 , math101' -o plan.json");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_NE(run.Err.find("line 8: CHEM 110 section 2 has no days or times (\"TBA\"); the row is "
                         "left out"),
            std::string::npos)
      << run.Err;
  EXPECT_NE(run.Err.find("2 subjects, 5 courses written to plan.json"), std::string::npos);
  auto schedule = std::make_unique<Schedule>();
  std::string error;
  ASSERT_TRUE(ReadScheduleFile("plan.json", *schedule, error)) << error;
  ASSERT_EQ(schedule->SubjectCount, 2);
  EXPECT_EQ(WithoutPadding(schedule->Subjects[1].Name.Str()), "General Chemistry");
  EXPECT_EQ(WithoutPadding(schedule->Subjects[2].Name.Str()), "Calculus I");
  ASSERT_EQ(schedule->Subjects[2].CourseCount, 4);
  // Subjects and courses count from 1. The second course is L01/T03, because T02 has link B and
  // can't go with L01.
  EXPECT_EQ(WithoutPadding(schedule->Subjects[2].Courses[2].Code.Str()), "L01/T03");

  // Without -o the same file goes to standard output.
  const ImportRun printed = Import("term.csv --subjects 'CHEM 110,MATH 101'");
  ASSERT_EQ(printed.Status, 0) << printed.Err;
  EXPECT_EQ(printed.Out, Contents("plan.json"));
}

TEST_F(ImportCommandTest, ListsSubjectsAndTheCoursesOfTheChosenOnes) {
  // The table at the top covers the whole catalogue in its own order; --subjects only picks whose
  // courses are spelled out below it.
  const ImportRun run = Import("term.csv --list --subjects math101");
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "subject   title              sections  courses\n"
            "MATH 101  Calculus I                5        4\n"
            "CHEM 110  General Chemistry         2        1\n"
            "\n"
            "MATH 101 Calculus I: 4 courses\n"
            "   1  L01/T01       L01/T01  Mon 9:00-9:50, Wed 9:00-9:50, Thu 14:00-14:50, Fri "
            "9:00-9:50\n"
            "   2  L01/T03       L01/T03  Mon 9:00-9:50, Tue 15:00-15:50, Wed 9:00-9:50, Fri "
            "9:00-9:50\n"
            "   3  L02/T02       L02/T02  Mon 11:00-11:50, Wed 11:00-11:50, Thu 15:00-15:50, Fri "
            "11:00-11:50\n"
            "   4  L02/T03       L02/T03  Mon 11:00-11:50, Tue 15:00-15:50, Wed 11:00-11:50, Fri "
            "11:00-11:50\n");
  EXPECT_FALSE(fs::exists("plan.json"));
}

TEST_F(ImportCommandTest, ExitStatusNamesWhatWentWrong) {
  // Eleven subjects are one more than a schedule holds, both when all are taken and when all are
  // named.
  std::string eleven = "Subject,Section,Days,Start,End\n";
  for (int i = 1; i <= 11; ++i) eleven += "S" + std::to_string(i) + ",1,M,9:00,9:50\n";
  Write("eleven.csv", eleven);
  Write("bad.csv", std::string(TERM) + "BIO 1,,1,,,Mx,9:00,9:50\n");
  // Message is only a part of the expected error text. In this table status 2 goes with arguments
  // that don't fit, by themselves or with the catalogue, and 3 with a catalogue that can't be read
  // or used.
  struct Case {
    const char* Arguments;
    int Status;
    const char* Message;
  };
  const Case cases[] = {
      {"", 2, "no catalogue given"},
      {"term.csv --frobnicate", 2, "unknown option \"--frobnicate\""},
      {"term.csv --subjects", 2, "--subjects needs a value"},
      {"term.csv --subjects 'MATH 101,PHYS 9'", 2, "the catalogue has no subject \"PHYS 9\""},
      {"term.csv --subjects 'MATH 101,math 101'", 2, "--subjects names MATH 101 twice"},
      {"eleven.csv -o plan.json", 2, "the catalogue has 11 subjects; a schedule holds at most 10"},
      {"eleven.csv --subjects S1,S2,S3,S4,S5,S6,S7,S8,S9,S10,S11", 2,
       "11 subjects are given; a schedule holds at most 10"},
      {"term.csv --leave-out 'MATH 101:T09'", 2, "--leave-out: MATH 101 has no section \"T09\""},
      {"term.csv --list -o plan.json", 2, "--list writes no data file"},
      {"term.csv -o term.csv", 2, "-o term.csv is the catalogue itself"},
      {"missing.csv", 3, "missing.csv: cannot be read"},
      {"bad.csv -o plan.json", 3,
       "bad.csv: BIO 1: line 9, column 6 (Days): \"Mx\" is not a list of days"},
      {"term.csv --subjects chem110 --leave-out chem110:1 -o plan.json", 3,
       "CHEM 110: no section is left: 2 (line 8) has no days or times, 1 is left out"},
      {"term.csv --leave-out 'x:1'", 2, "--leave-out: the catalogue has no subject \"x\""},
  };
  // An existing file shows more than a missing one would: a run that truncated it before failing
  // would be caught too.
  Write("plan.json", "the old file");
  for (const Case& c : cases) {
    const ImportRun run = Import(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << c.Arguments << "\n" << run.Err;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Arguments << "\n" << run.Err;
    EXPECT_EQ(run.Out, "") << c.Arguments;
    // Nothing is written on any error, and the catalogue stays as it was.
    EXPECT_EQ(Contents("plan.json"), "the old file") << c.Arguments;
    EXPECT_EQ(Contents("term.csv"), TERM);
  }
}

TEST_F(ImportCommandTest, AnOverfullSubjectIsNarrowedByLeavingSectionsOut) {
  std::string rows = "Subject,Section,Component,Days,Start,End\n";
  for (int i = 1; i <= 9; ++i) {
    // Hours run from 8 to 16, so the nine lectures, and likewise the nine tutorials, don't
    // overlap.
    const std::string hour = std::to_string(7 + i);
    rows += "BIG 1,L" + std::to_string(i) + ",Lec,M," + hour + ":00," + hour + ":50\n";
    rows += "BIG 1,T" + std::to_string(i) + ",Tut,W," + hour + ":00," + hour + ":50\n";
  }
  Write("big.csv", rows);
  const ImportRun refused = Import("big.csv");
  EXPECT_EQ(refused.Status, 3);
  EXPECT_NE(refused.Err.find("BIG 1: gives 81 courses (from 9 Lec, 9 Tut sections, as their "
                             "links allow); a subject holds at most 40 (--leave-out"),
            std::string::npos)
      << refused.Err;
  // Four lectures and one tutorial go, leaving 5 x 8 = 40 courses, exactly the most a subject
  // holds. The two --leave-out options add up, and their spellings vary in case, spacing and the
  // optional component (Tut=).
  const ImportRun narrowed =
      Import("big.csv --leave-out 'big 1:L9,L8,L7,l6' --leave-out BIG1:Tut=T9 -o plan.json");
  ASSERT_EQ(narrowed.Status, 0) << narrowed.Err;
  EXPECT_NE(narrowed.Err.find("1 subject, 40 courses"), std::string::npos) << narrowed.Err;
}

// A refused subject's warnings and notes come first: they tell what led to the refusal.
TEST_F(ImportCommandTest, ARefusalComesAfterTheWarningsThatLedToIt) {
  Write("web.csv", "Subject,Section,Days,Start,End\nWEB 1,01,Online,,\nWEB 1,02,TBA,,\n");
  const ImportRun run = Import("web.csv -o plan.json");
  EXPECT_EQ(run.Status, 3);
  // The whole text is compared, not searched for a part, because the order of the messages is what
  // is tested.
  EXPECT_EQ(run.Err,
            "slotsmith-import: line 2: WEB 1 section 01 has no days or times (\"Online\"); the row "
            "is left out\n"
            "slotsmith-import: line 3: WEB 1 section 02 has no days or times (\"TBA\"); the row is "
            "left out\n"
            "slotsmith-import: web.csv: WEB 1: no section has days and times: 01 (line 2) and 02 "
            "(line 3)\n");
  EXPECT_FALSE(fs::exists("plan.json"));
}

TEST_F(ImportCommandTest, DashAsTheOutputIsStandardOutput) {
  const ImportRun dash = Import("term.csv --subjects 'CHEM 110' -o -");
  ASSERT_EQ(dash.Status, 0) << dash.Err;
  EXPECT_EQ(dash.Out, Import("term.csv --subjects 'CHEM 110'").Out);
  // Without this, two empty outputs would count as equal above.
  EXPECT_NE(dash.Out.find("\"version\""), std::string::npos) << dash.Out;
  EXPECT_FALSE(fs::exists("-"));
}

// What a message quotes of the catalogue is cut, however long the value.
TEST_F(ImportCommandTest, LongValuesAreCutInMessagesAndTheList) {
  const std::string code(100000, 'Z');
  // Both rows belong to one subject: the first gives it a course, so the run succeeds, and the
  // second has no times, so a warning has to quote the long names.
  Write("long.csv", "Subject,Title,Section,Days,Start,End\n" + code + "," + std::string(5000, 'T') +
                        ",01,M,9:00,9:50\n" + code + ",," + std::string(5000, 'S') + ",TBA,,\n");
  for (const char* arguments : {"long.csv --list", "long.csv -o plan.json"}) {
    const ImportRun run = Import(arguments);
    EXPECT_EQ(run.Status, 0) << arguments;
    for (const std::string& text : {run.Out, run.Err}) {
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);) {
        EXPECT_LT(line.size(), 300u) << arguments << ": " << line.substr(0, 300);
      }
    }
    // Short lines alone would also pass if the name were not shown at all. The list goes to
    // standard output and the warning to standard error, so both are searched.
    EXPECT_NE((run.Out + run.Err).find("ZZZ..."), std::string::npos) << arguments;
  }
}

// Blank lines and empty fields cost next to nothing: under an address space of 400 MB the
// catalogue of 15 million blank lines and a row of a million empty fields is read. A file
// larger than the largest catalogue is refused before it is read.
TEST_F(ImportCommandTest, BlankLinesAndEmptyFieldsCostLittleAndTheSizeIsCapped) {
  {
    // The inner block closes the stream, so everything is flushed before the import starts.
    std::ofstream out("blank.csv", std::ios::binary);
    out << "Subject,Section,Days,Start,End\n"
        << std::string(15'000'000, '\n') << "A 1,01,M,9:00,9:50" << std::string(1'000'000, ',')
        << "\n";
  }
  // A sanitizer's shadow memory needs an address space of terabytes: its builds run unbounded.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  const std::string limit;
#else
  // ulimit -v counts in units of 1024 bytes. It binds only the shell started for this run and its
  // children, not the test itself or the later run.
  const std::string limit = "ulimit -v 400000; ";
#endif
  const ImportRun run = Import("blank.csv -o plan.json", limit);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Err.find("1 subject, 1 course written to plan.json"), std::string::npos) << run.Err;
  // One byte over the limit is the smallest size that must be refused.
  fs::resize_file("blank.csv", MAX_CATALOGUE_BYTES + 1);  // sparse: nothing is written
  const ImportRun large = Import("blank.csv -o plan.json");
  EXPECT_EQ(large.Status, 3);
  EXPECT_NE(large.Err.find("blank.csv: is larger than 16 MB, far too large"), std::string::npos)
      << large.Err;
}

// --help, --version and unknown options are checked with every program's (tests/command_line).
TEST_F(ImportCommandTest, OneCatalogueAtATime) {
  // Neither file exists, yet the status is 2 and not the 3 of an unreadable catalogue: the
  // arguments are judged before a file is opened.
  const ImportRun wrong = Import("a.csv b.csv");
  EXPECT_EQ(wrong.Status, 2);
  EXPECT_NE(wrong.Err.find("Try 'slotsmith-import --help'."), std::string::npos) << wrong.Err;
}

}  // namespace
