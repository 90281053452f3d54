// A catalogue loaded through the load dialog: its subject picker on the script backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor_test_support.h"
#include "services/services.h"

namespace {

namespace fs = std::filesystem;

// Places on the picker's screen: a row of the page (from 0), and the buttons.
std::string Row(int row) {
  return "wait 100\nclick 300 " + std::to_string(124 + 22 * row + 9) + "\n";
}
constexpr const char* NEXT = "wait 100\nclick 260 408\n";
constexpr const char* TAKE = "wait 100\nclick 470 408\n";
constexpr const char* CANCEL = "wait 100\nclick 570 408\n";

// Loads the catalogue as typed into the load dialog, then `keys` in the picker.
std::string Pick(const std::string& keys) {
  return "text term.csv\nkey Enter\nwait-text Choose up to 10 subjects\n" + keys;
}
// The report shown after the subjects are taken.
constexpr const char* CLOSE_REPORT = "wait-text Taken from\nkey Esc\n";

// The subjects the schedule holds, by name without padding, with their course counts.
std::string Subjects() {
  std::string text;
  for (int i = 1; i <= TheSchedule.SubjectCount; ++i) {
    const Subject& s = TheSchedule.Subjects[i];
    text += std::string(text.empty() ? "" : ", ") + std::string(WithoutPadding(s.Name.Str())) +
            " " + std::to_string(s.CourseCount);
  }
  return text;
}

const char* const TERM =
    "Subject,Title,Section,Component,Link,Days,Start,End\n"
    "MATH 101,Calculus I,L01,Lecture,A,MWF,9:00,9:50\n"
    "MATH 101,Calculus I,T01,Tutorial,A,Tu,10:00,10:50\n"
    "MATH 101,Calculus I,T02,Tutorial,A,Th,10:00,10:50\n"
    "PHYS 110,Physics I,L01,,,MWF,10:00,10:50\n"
    "CS 101,Programming,L01,,,TuTh,14:00,15:15\n"
    "CS 101,Programming,L02,,,MW,11:00,12:15\n"
    "BAD 1,Broken Row of Linear Algebra I,1,,,Mx,9:00,9:50\n"
    "CS 101,Programming,W01,,,Online,,\n";

class SubjectPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartLikeTheProgram();
    ClearSchedule();
    TheSchedule.SubjectCount = 1;
    TheSchedule.Subjects[1].Name.Assign("Kept");
    std::ofstream("term.csv") << TERM;
  }

  std::uint8_t Load(const std::string& script) { return RunScript(script, LoadScheduleFile); }

  InTempFolder folder_;
};

TEST_F(SubjectPickerTest, SpaceMarksAndEnterTakesInTheOrderMarked) {
  TheSchedule.Limits.Free = DaySet{0b10000};
  EXPECT_EQ(Load(Pick("key Down x2\nkey Space\nkey Up x2\nkey Space\nkey Enter\n") + CLOSE_REPORT),
            1);
  // The subjects replace the data; the student's limits stay, as the options do.
  EXPECT_EQ(TheSchedule.Limits.Free, DaySet{0b10000});
  EXPECT_EQ(Subjects(), "Programming 2, Calculus I 2");
  EXPECT_TRUE(Drawn("[ 1] CS 101       Programming"));
  EXPECT_TRUE(Drawn("[ 2] MATH 101     Calculus I                      2 courses"));
  EXPECT_TRUE(Drawn("Taken from term.csv: 2 subjects, 4 courses."));
  // What was left out ends as a sentence.
  EXPECT_TRUE(Drawn("row is left out. Press ESC."));
  // A long count shortens the title so that the row holds it.
  EXPECT_TRUE(Drawn("[  ] BAD 1        Broken Row of Linear Alge cannot be taken"));
}

TEST_F(SubjectPickerTest, TypingFindsByCodeOrTitleAndEscapeClearsItFirst) {
  // "cs1" finds CS 101 alone; Backspace brings back what "c" finds (Calculus I, Physics I and
  // CS 101), the first of them current.
  EXPECT_EQ(Load(Pick("text cs1\nkey Space\nkey Backspace x2\nkey Down\nkey Space\nkey Enter\n") +
                 CLOSE_REPORT),
            1);
  EXPECT_EQ(Subjects(), "Programming 2, Physics I 1");
  EXPECT_TRUE(Drawn("Find: cs1_"));
  // Escape first takes away what was typed, then leaves: nothing changes.
  SetUp();
  EXPECT_EQ(Load(Pick("text physics\nkey Esc\nwait-text Find: _\nkey Space\nkey Esc\n")), 0);
  EXPECT_EQ(TheSchedule.SubjectCount, 1);
  EXPECT_EQ(TheSchedule.Subjects[1].Name.Str(), "Kept");
  EXPECT_EQ(
      Load(Pick("text zz\nwait-text (no subject's code or title has zz)\nkey Esc\nkey Esc\n")), 0);
}

TEST_F(SubjectPickerTest, AClickMarksOrUnmarksARowAndTakeTakesThem) {
  EXPECT_EQ(Load(Pick(Row(1) + Row(2) + Row(1) + Row(0) + TAKE) + CLOSE_REPORT), 1);
  EXPECT_EQ(Subjects(), "Programming 2, Calculus I 2");
  SetUp();
  EXPECT_EQ(Load(Pick(Row(0) + CANCEL)), 0);
  EXPECT_EQ(TheSchedule.Subjects[1].Name.Str(), "Kept");
}

TEST_F(SubjectPickerTest, SaysWhyASubjectCannotBeMarked) {
  std::string eleven = "Subject,Section,Days,Start,End\n";
  for (int i = 1; i <= 11; ++i) eleven += "S" + std::to_string(i) + ",1,M,9:00,9:50\n";
  std::ofstream("eleven.csv") << eleven;
  std::string marks;
  for (int i = 1; i <= 11; ++i) marks += "key Space\nkey Down\n";
  EXPECT_EQ(Load("text eleven.csv\nkey Enter\nwait-text Choose up to 10\nkey Enter\n"
                 "wait-text No subject is marked\nkey Esc\n" +
                 marks + "key Esc\nkey Esc\n"),
            0);
  EXPECT_TRUE(Drawn("10 of 10 marked"));
  EXPECT_FALSE(Drawn("11 of 10 marked"));
  EXPECT_TRUE(Drawn("A schedule holds at most 10 subjects: take a mark away first."));
  EXPECT_EQ(Load(Pick("key End\nkey Space\nwait-text cannot be taken:\nkey Esc\nkey Esc\n")), 0);
  EXPECT_TRUE(Drawn("BAD 1 cannot be taken: line 8, column 6 (Days):"));
}

TEST_F(SubjectPickerTest, PagesOfTwelve) {
  std::string many = "Subject,Section,Days,Start,End\n";
  for (int i = 1; i <= 30; ++i) many += "SUBJ " + std::to_string(100 + i) + ",1,M,9:00,9:50\n";
  std::ofstream("many.csv") << many;
  // PgDn and Next turn the page; Up from the first subject goes round to the last one.
  EXPECT_EQ(Load("text many.csv\nkey Enter\nwait-text Page 1 of 3\nkey PgDn\nkey Space\n" +
                 std::string(NEXT) + Row(5) + "key Home\nkey Up x2\nkey Space\nkey Enter\n" +
                 CLOSE_REPORT),
            1);
  EXPECT_TRUE(Drawn("Page 2 of 3"));
  EXPECT_TRUE(Drawn("Page 3 of 3"));
  EXPECT_EQ(Subjects(), "SUBJ 113 1, SUBJ 130 1, SUBJ 129 1");
}

// A subject of more than 40 courses is narrowed in its sections' screen (Tab) before it can be
// taken; Escape there forgets what was left out.
TEST_F(SubjectPickerTest, TabLeavesSectionsOutOfASubjectOfTooManyCourses) {
  std::string rows = "Subject,Title,Section,Component,Days,Start,End\n";
  for (int i = 1; i <= 7; ++i) {
    const std::string hour = std::to_string(7 + i);
    rows += "BIG 1,Big,L" + std::to_string(i) + ",Lec,M," + hour + ":00," + hour + ":50\n";
    rows += "BIG 1,Big,T" + std::to_string(i) + ",Tut,W," + hour + ":00," + hour + ":50\n";
  }
  std::ofstream("big.csv") << rows;
  // The sections come in the order of their rows: L1, T1, L2, T2 ... L7, T7.
  EXPECT_EQ(Load("text big.csv\nkey Enter\nwait-text Choose up to 10\nkey Space\n"
                 "wait-text Tab shows its sections\nkey Esc\nkey Tab\nwait-text Sections of BIG 1\n"
                 "key End\nkey Space\nkey Esc\nwait-text Choose up to 10\nkey Tab\n"
                 "wait-text Sections of BIG 1\nkey End\nkey Space\nkey Up\nkey Space\n"
                 "wait-text 12 of 14 kept: 36 courses\nkey Enter\nwait-text Choose up to 10\n"
                 "key Space\nkey Enter\n" +
                 std::string(CLOSE_REPORT)),
            1);
  EXPECT_TRUE(Drawn("[  ] BIG 1        Big                            49 courses"));
  EXPECT_TRUE(Drawn("BIG 1 gives 49 courses (from 7 Lec, 7 Tut sections, as their links"));
  EXPECT_TRUE(Drawn("13 of 14 kept: 42 courses, more than 40"));
  EXPECT_TRUE(Drawn("[x] L1         Lec        Mon 8:00-8:50"));
  EXPECT_TRUE(Drawn("[ ] T7         Tut        Wed 14:00-14:50"));
  EXPECT_TRUE(Drawn("[ 1] BIG 1        Big                            36 courses"));
  EXPECT_EQ(Subjects(), "Big 36");
}

// Section codes longer than their place keep what tells them apart (before the cut, they
// read "COMP1001/L" all three).
TEST_F(SubjectPickerTest, TheSectionsScreenTellsLongCodesApart) {
  std::ofstream("long.csv") << "Subject,Section,Component,Days,Start,End\n"
                               "COMP1001,COMP1001/Lec/01,Lec,M,9:00,9:50\n"
                               "COMP1001,COMP1001/Lab/01,Lab,T,9:00,9:50\n"
                               "COMP1001,COMP1001/Lab/02,Lab,W,9:00,9:50\n";
  EXPECT_EQ(Load("text long.csv\nkey Enter\nwait-text Choose up to 10\nkey Tab\n"
                 "wait-text Sections of COMP1001\nkey Esc\nkey Esc\n"),
            0);
  EXPECT_TRUE(Drawn("[x] COM...c/01 Lec"));
  EXPECT_TRUE(Drawn("[x] COM...b/01 Lab"));
  EXPECT_TRUE(Drawn("[x] COMP1...02 Lab"));
}

// The dialog lists catalogues beside the data files, and after a catalogue the save proposes a
// data file of its name, asking before it replaces one.
TEST_F(SubjectPickerTest, TheLoadDialogListsCataloguesAndTheSaveProposesADataFile) {
  std::ofstream("notes.txt") << "not listed";
  EXPECT_EQ(Load("key Tab\nkey Enter\nwait-text Choose up to 10\nkey Space\nkey Enter\n" +
                 std::string(CLOSE_REPORT)),
            1);
  EXPECT_TRUE(Drawn("Data files and catalogues (.csv) in this folder:"));
  EXPECT_TRUE(Drawn(" term.csv"));
  EXPECT_FALSE(Drawn("notes.txt"));
  std::ofstream("term.json") << "another term";
  RunScript("key Enter\nwait-text Overwrite?\nkey Enter\nkey Esc\n", [] {
    SaveScheduleFile();
    return 0;
  });
  std::ifstream saved("term.json");
  std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "another term");
}

// A tab-separated catalogue is listed as a .tsv and read under any name but a data file's (a
// spreadsheet saves tab-separated text as .txt); a text that is neither says why as a data file.
TEST_F(SubjectPickerTest, ATabSeparatedCatalogueLoadsAsItIsNamed) {
  std::string tabs = TERM;
  std::replace(tabs.begin(), tabs.end(), ',', '\t');
  std::ofstream("tabs.tsv") << tabs;
  std::ofstream("tabs.txt") << tabs;
  std::ofstream("notes.txt") << "Subject and section\n";
  EXPECT_EQ(Load("text tabs.txt\nkey Enter\nwait-text Choose up to 10 subjects of tabs.txt\n"
                 "key Space\nkey Enter\n" +
                 std::string(CLOSE_REPORT)),
            1);
  EXPECT_EQ(Subjects(), "Calculus I 2");
  EXPECT_TRUE(Drawn(" tabs.tsv"));
  EXPECT_EQ(Load("text notes.txt\nkey Enter\nwait-text not a valid JSON file\nkey Esc\n"), 0);
}

// A catalogue from another folder: the save proposes its name in the current folder, where
// the dialog's list looks.
TEST_F(SubjectPickerTest, TheSaveProposesTheCataloguesNameInTheCurrentFolder) {
  std::filesystem::create_directory("sub");
  std::filesystem::rename("term.csv", "sub/fall.csv");
  EXPECT_EQ(Load("text sub/fall.csv\nkey Enter\nwait-text Choose up to 10\nkey Space\n"
                 "key Enter\n" +
                 std::string(CLOSE_REPORT)),
            1);
  RunScript("key Enter\nwait-text Press ESC\nkey Esc\n", [] {
    SaveScheduleFile();
    return 0;
  });
  EXPECT_TRUE(Drawn("The data is saved in fall.json."));
  EXPECT_TRUE(std::filesystem::exists("fall.json"));
  EXPECT_FALSE(std::filesystem::exists("sub/fall.json"));
}

}  // namespace
