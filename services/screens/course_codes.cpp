// The operations on course codes that the change menu and the course editor share.
#include "private/course_codes.h"

#include "model/shared_values.h"
#include "services/services.h"
#include "services/text_helpers.h"

// Looks only at courses 1 to last: the course editor passes course - 1 to check a new code against
// the earlier courses alone. Two blank codes count as equal.
std::uint8_t CodeInUseAmong(std::uint8_t subject, std::uint8_t course, int last) {
  const Subject& s = TheSchedule.Subjects[subject];
  const std::string code = FoldCase(TrimBlanks(s.Courses[course].Code.Str()));
  for (int k = 1; k <= last && k <= MAX_COURSES; ++k) {
    // Otherwise a course would match its own code.
    if (k == course) continue;
    if (FoldCase(TrimBlanks(s.Courses[k].Code.Str())) == code) return 1;
  }
  return 0;
}

std::uint8_t CodeInUse(std::uint8_t subject, std::uint8_t course) {
  return CodeInUseAmong(subject, course, TheSchedule.Subjects[subject].CourseCount);
}

// Drops leading blanks, then pads to CODE_LENGTH: "  01" becomes "01" and blanks, and an all-blank
// code stays blank.
CodeText NormaliseCode(const CodeText& code) {
  const std::string text = code.Str();
  const auto first = text.find_first_not_of(' ');
  std::string out = first == std::string::npos ? std::string() : text.substr(first);
  out.resize(CODE_LENGTH, ' ');
  return CodeText(out);
}
