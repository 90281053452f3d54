/*
 * Checks the two rules for course codes: NormaliseCode brings a code to its stored form, and
 * CodeInUse tells whether another course of the same subject already has it. The second must also
 * cope with codes that have not been through the first.
 */
#include <gtest/gtest.h>

#include "model/shared_values.h"
#include "services/services.h"

namespace {

TEST(CourseCodesTest, NormaliseDropsLeadingBlanksAndFillsToTwelve) {
  struct Case {
    const char* In;
    const char* Out;
  };
  // Leading blanks go, inner blanks and letter case stay. "   Math 6" leaves six characters and
  // gets six blanks. A blank code becomes twelve blanks, not an empty text.
  const Case cases[] = {
      {"", "            "},
      {"A1", "A1          "},
      {"   Math 6", "Math 6      "},
      {"  lab b  ", "lab b       "},
      {"MATH101-01AB", "MATH101-01AB"},
      {"            ", "            "},
  };
  for (const Case& c : cases) {
    const CodeText out = NormaliseCode(CodeText(c.In));
    EXPECT_EQ(out.Str(), c.Out) << '"' << c.In << '"';
    EXPECT_EQ(out.Len(), CODE_LENGTH);
  }
}

TEST(CourseCodesTest, InUseComparesOtherCoursesOfTheSubjectWithoutCaseOrBlanks) {
  ResetSharedValues();
  TheSchedule.SubjectCount = 2;
  Subject& s = TheSchedule.Subjects[1];
  s.CourseCount = 3;
  s.Courses[1].Code = NormaliseCode(CodeText("CIS 22"));
  s.Courses[2].Code = NormaliseCode(CodeText("Eng 10"));
  s.Courses[4].Code = CodeText("LEFTOVER");  // past the count: not a course
  TheSchedule.Subjects[2].CourseCount = 1;
  TheSchedule.Subjects[2].Courses[1].Code = CodeText("X9");

  struct Case {
    const char* Code;
    std::uint8_t InUse;
  };
  // Inner blanks count, so "CIS22" differs from "CIS 22", and a mere beginning such as "CIS 2" is
  // no match. "X9" belongs to subject 2 and is therefore free here.
  const Case cases[] = {
      {"CIS 22", 1}, {"  cis 22  ", 1}, {"ENG 10", 1}, {"CIS 2", 0},
      {"CIS22", 0},  {"leftover", 0},   {"X9", 0},
  };
  for (const Case& c : cases) {
    // Stored without NormaliseCode on purpose, so that the comparison itself has to ignore outer
    // blanks.
    s.Courses[3].Code = CodeText(c.Code);
    EXPECT_EQ(CodeInUse(1, 3), c.InUse) << c.Code;
  }
  // A course never clashes with itself.
  EXPECT_EQ(CodeInUse(1, 1), 0);
}

TEST(CourseCodesTest, InUseFoldsLatin1Capitals) {
  ResetSharedValues();
  TheSchedule.SubjectCount = 1;
  Subject& s = TheSchedule.Subjects[1];
  s.CourseCount = 2;
  // One byte per letter: capital and small differ by 0x20 here as in ASCII, but lie above its
  // range.
  s.Courses[1].Code = CodeText("\xC9T\xC9");  // ÉTÉ
  s.Courses[2].Code = CodeText("\xE9t\xE9");  // été
  EXPECT_EQ(CodeInUse(1, 2), 1);
}

}  // namespace
