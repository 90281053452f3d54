#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "editor_test_support.h"
#include "services/schedule_file.h"
#include "services/services.h"

namespace {

class PrintTimetableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartLikeTheProgram();
    // No real printer may be reached: the CUPS server is a socket that does not exist, so
    // the default printer is looked up and none is found.
    setenv("CUPS_SERVER", (folder_.Dir() / "no-cups.sock").c_str(), 1);
    unsetenv("SLOTSMITH_PRINTER");
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    TheSchedule.SubjectCount = 1;
    Subject& s = TheSchedule.Subjects[1];
    s.Name.Assign("Film 1");
    s.CourseCount = 1;
    s.Courses[1].Code = NormaliseCode(CodeText("F1-B"));
    s.Courses[1].Slots[3] = {3, 1300, 1450};
  }

  InTempFolder folder_;
};

TEST_F(PrintTimetableTest, WritesThePageAndReportsTheOutcome) {
  struct Case {
    const char* Printer;  // the printer chosen with SLOTSMITH_PRINTER, or nullptr
    const char* Outcome;
    int Colour;  // light green for an outcome that is fine, light red for a failure
  };
  const Case cases[] = {
      {nullptr, "No printer is set up: open that file in a PDF viewer to print it.", 10},
      {"slotsmith-test-queue", "did not take it", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Outcome);
    if (c.Printer) setenv("SLOTSMITH_PRINTER", c.Printer, 1);
    const ChoiceVector choice = {0, 1};
    RunScript("wait-text Press ESC\nkey Esc\n", [&] {
      PrintTimetable(ComboScore{0, 0, 1}, 3, choice);
      return 0;
    });
    EXPECT_TRUE(std::filesystem::exists("timetable-3.pdf"));
    // The calendar beside the page, and the outcome names both.
    EXPECT_TRUE(std::filesystem::exists("timetable-3.ics"));
    EXPECT_TRUE(Drawn("timetable-3.ics"));
    const headless::TextRecord* line = FindText("timetable-3.pdf");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Colour, c.Colour);
    // The notice's lines, read as one text: the term without one in the data is said once.
    std::string said;
    for (const headless::TextRecord& record : headless::TextLog()) said += record.Text + " ";
    EXPECT_NE(said.find(c.Outcome), std::string::npos) << said;
    EXPECT_NE(said.find("The calendar in timetable-3.ics covers 14 weeks from the coming Monday, "),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("14 weeks"), said.rfind("14 weeks")) << said;
    unsetenv("SLOTSMITH_PRINTER");
  }
}

// A page or a calendar that this run did not print from these data (another term's) is
// replaced only after a Yes to "Overwrite?", No preselected (a No says that nothing was printed
// and names the files kept); one printed from the same data is replaced at once. The notice
// names the folder.
TEST_F(PrintTimetableTest, AsksBeforeReplacingAnotherTermsPrint) {
  const ChoiceVector choice = {0, 1};
  const auto print = [&](const std::string& script) {
    RunScript(script, [&] {
      PrintTimetable(ComboScore{0, 0, 1}, 3, choice);
      return 0;
    });
  };
  const auto contents = [](const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  for (const char* earlier : {"timetable-3.pdf", "timetable-3.ics"}) {
    SCOPED_TRACE(earlier);
    std::filesystem::remove("timetable-3.pdf");
    std::filesystem::remove("timetable-3.ics");
    std::ofstream(earlier) << "another term";
    print("wait-text Overwrite?\nkey Enter\nwait-text Press ESC\nkey Esc\n");  // No
    EXPECT_EQ(contents(earlier), "another term");
    EXPECT_FALSE(Drawn("The timetable is in"));
    std::string answered;
    for (const headless::TextRecord& record : headless::TextLog()) answered += record.Text + " ";
    EXPECT_NE(answered.find("Nothing was printed: timetable-3.pdf and timetable-3.ics in"),
              std::string::npos)
        << answered;
    print("wait-text Overwrite?\nkey Up\nkey Enter\nwait-text Press ESC\nkey Esc\n");  // Yes
    EXPECT_NE(contents(earlier), "another term");
    std::string said;
    for (const headless::TextRecord& record : headless::TextLog()) said += record.Text + " ";
    EXPECT_NE(said.find("The timetable is in timetable-3.pdf in " +
                        std::filesystem::current_path().string()),
              std::string::npos)
        << said;
    // Printed again from the same data: no question. From changed data: the question again.
    print("wait-text Press ESC\nkey Esc\n");
    EXPECT_FALSE(Drawn("Overwrite?"));
    TheSchedule.Subjects[1].Name.Assign("Film 2");
    print("wait-text Overwrite?\nkey Enter\nwait-text Press ESC\nkey Esc\n");
    TheSchedule.Subjects[1].Name.Assign("Film 1");
  }
}

// A data file loaded under one of Print's names is never replaced by the page or the calendar:
// that one is not written and the notice says why; the other is.
TEST_F(PrintTimetableTest, NeverWritesOverTheLoadedDataFile) {
  const auto contents = [](const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  for (const char* data : {"timetable-3.ics", "timetable-3.pdf"}) {
    SCOPED_TRACE(data);
    std::filesystem::remove("timetable-3.ics");
    std::filesystem::remove("timetable-3.pdf");
    std::string error;
    ASSERT_TRUE(WriteScheduleFile(data, TheSchedule, error)) << error;
    const std::string saved = contents(data);
    ASSERT_EQ(RunScript(std::string("text ") + data + "\nkey Enter\n", LoadScheduleFile), 1);
    const ChoiceVector choice = {0, 1};
    RunScript("wait-text Press ESC\nkey Esc\n", [&] {
      PrintTimetable(ComboScore{0, 0, 1}, 3, choice);
      return 0;
    });
    EXPECT_EQ(contents(data), saved);
    std::string notice;
    for (const headless::TextRecord& line : headless::TextLog()) notice += line.Text + " ";
    EXPECT_NE(notice.find(data), std::string::npos) << notice;
    EXPECT_NE(notice.find(": it is the data file of this schedule"), std::string::npos) << notice;
    // Beside a data file under the calendar's name the page is still written.
    if (std::string(data) == "timetable-3.ics") {
      EXPECT_TRUE(std::filesystem::exists("timetable-3.pdf"));
    }
  }
}

}  // namespace
