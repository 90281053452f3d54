#pragma once

#include <cstdint>

// 1 when one of courses 1 to `last` of `subject`, other than `course`, has the code of
// `course` (case and surrounding blanks ignored), else 0. CodeInUse looks at every course in
// use; the course editor passes course - 1 for a new course, since the courses after it may
// still hold the codes of an earlier pass or an earlier file.
std::uint8_t CodeInUseAmong(std::uint8_t subject, std::uint8_t course, int last);
