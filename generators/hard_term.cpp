/*
 * Lays the day out as a row of equally wide time windows, deals them to the subjects in shuffled
 * order, then puts each course at a random minute inside one of its own subject's windows. The
 * course counts must be set beforehand, because the filling loop runs up to them.
 */
#include "private/hard_term.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int DAY_START = 8 * 60;
constexpr int WINDOW_SPACING = 5;  // minutes between two subjects' windows: never one column
constexpr int DAY_PAIRS[3][2] = {{0, 2}, {0, 4}, {2, 4}};

}  // namespace

void FillHardTerm(Dice& dice, Schedule& schedule) {
  const int subjects = schedule.SubjectCount;
  // One or two windows per subject, 40 to 80 minutes each, in a shuffled order.
  const int windows_per_subject = dice.Chance(60) ? 1 : 2;
  const int width = dice.Between(40, 80) / windows_per_subject + 15;
  std::vector<int> owner;
  for (int w = 0; w < windows_per_subject; ++w) {
    for (int i = 1; i <= subjects; ++i) owner.push_back(i);
  }
  for (int k = static_cast<int>(owner.size()) - 1; k > 0; --k) {
    std::swap(owner[static_cast<std::size_t>(k)],
              owner[static_cast<std::size_t>(dice.Between(0, k))]);
  }
  std::vector<int> window_start[MAX_SUBJECTS + 1];
  for (std::size_t k = 0; k < owner.size(); ++k) {
    // With a width of 55 the windows start at 8:00, 9:00, 10:00 and so on.
    window_start[owner[k]].push_back(DAY_START + static_cast<int>(k) * (width + WINDOW_SPACING));
  }
  const int shortest = dice.Between(20, 25);
  // The width is at least 40 / 2 + 15 = 35, so a class of at most 30 minutes fits its window and
  // the range drawn for its offset below cannot turn negative.
  const int longest = std::min(width, dice.Between(shortest, 30));
  for (int i = 1; i <= subjects; ++i) {
    Subject& subject = schedule.Subjects[i];
    subject.Name.Assign("Subject " + std::to_string(i));
    for (int c = 1; c <= subject.CourseCount; ++c) {
      Course& course = subject.Courses[c];
      course.Code.Assign("S" + std::to_string(i) + "-" + std::to_string(c));
      ClearAll(course);
      const std::vector<int>& starts = window_start[i];
      const int window = starts[static_cast<std::size_t>(dice.Between(0, windows_per_subject - 1))];
      const int length = dice.Between(shortest, longest);
      const int start = window + dice.Between(0, width - length);
      const int* days = DAY_PAIRS[dice.Between(0, 2)];
      for (int k = 0; k < 2; ++k) Meet(course, days[k], days[k], start, length);
    }
  }
}
