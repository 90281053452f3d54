#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor_test_support.h"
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
      {nullptr, "No printer is set up", 10},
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
    EXPECT_TRUE(Drawn(c.Outcome));
    unsetenv("SLOTSMITH_PRINTER");
  }
}

}  // namespace
