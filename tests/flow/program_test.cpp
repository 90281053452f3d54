#include "flow/program.h"

#include "flow_fixture.h"

namespace {

using ProgramTest = FlowTest;

// A schedule that cannot be searched is refused with a notice naming the subject, and the
// change menu comes back; one that can is let through without a word.
TEST_F(ProgramTest, OnlySearchableSchedulesGoOnToTheSearch) {
  struct Case {
    std::initializer_list<int> Courses;
    bool Searchable;
    const char* Notice;
  };
  const Case cases[] = {
      {{}, false, "There is no subject to search."},
      {{2, 0, 1}, false, "Subject Subject 2 has no course."},
      {{0, 0}, false, "Subject Subject 1 has no course."},
      {{1}, true, nullptr},
      {{40, 40, 40, 40, 40, 40, 40, 40, 40, 40}, true, nullptr},
  };
  for (const Case& c : cases) {
    SetSubjects(c.Courses);
    Start(c.Searchable ? "" : "key Esc\n");
    EXPECT_EQ(ScheduleSearchable(), c.Searchable);
    if (c.Notice != nullptr) {
      EXPECT_EQ(CountTexts(c.Notice), 1) << c.Notice;
    } else {
      EXPECT_TRUE(headless::TextLog().empty());
    }
  }
}

TEST_F(ProgramTest, AnUnnamedSubjectIsNamedByItsNumber) {
  SetSubjects({1, 0});
  SetName(2, "");
  Start("key Esc\n");
  EXPECT_FALSE(ScheduleSearchable());
  EXPECT_EQ(CountTexts("Subject #2 has no course."), 1);
}

}  // namespace
