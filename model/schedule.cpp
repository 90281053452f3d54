/*
 * Edits the shared schedule in place. Clearing restores blank padding and unused slots; removal
 * copies later records down, blanks the vacated last one and only then lowers the count.
 */
#include "model/schedule.h"

#include "model/shared_values.h"

std::string TimeText(TimeOfDay time) {
  const int minutes = time % 100;
  return std::to_string(time / 100) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
}

void ClearSlot(TimeSlot& slot) { slot = {NO_DAY, EMPTY_TIME, EMPTY_TIME}; }

void ClearSchedule() {
  BlankLine.Fill(EDIT_LINE_LENGTH);
  CorrectionMode = 0;
  for (int i = 1; i <= MAX_SUBJECTS; ++i) TheSchedule.Subjects[i].Name.Fill(NAME_LENGTH);
  for (int i = 1; i <= MAX_SUBJECTS; ++i) {
    for (int k = 1; k <= MAX_COURSES; ++k) {
      for (TimeSlot& slot : TheSchedule.Subjects[i].Courses[k].Slots) ClearSlot(slot);
    }
  }
}

void ClearCourse(int subject, int course) {
  Course& c = TheSchedule.Subjects[subject].Courses[course];
  c.Code.Fill(CODE_LENGTH);
  for (TimeSlot& slot : c.Slots) ClearSlot(slot);
}

void RemoveSubject(int index) {
  const int n = TheSchedule.SubjectCount;
  // Runs upwards so that each record is copied before it is overwritten: removing 2 of 4 moves 3
  // to 2, then 4 to 3.
  for (int k = index; k < n; ++k) TheSchedule.Subjects[k] = TheSchedule.Subjects[k + 1];
  Subject& last = TheSchedule.Subjects[n];
  // The old last subject's own CourseCount bounds this loop, so it is zeroed only afterwards.
  for (int j = 1; j <= last.CourseCount; ++j) ClearCourse(n, j);
  last.Name.Fill(NAME_LENGTH);
  last.CourseCount = 0;
  TheSchedule.SubjectCount = static_cast<std::uint8_t>(n - 1);
}

void RemoveCourse(int subject, int index) {
  Subject& s = TheSchedule.Subjects[subject];
  const int n = s.CourseCount;
  for (int k = index; k < n; ++k) s.Courses[k] = s.Courses[k + 1];
  // Course n is now a leftover copy, or the removed course itself when index equals n.
  ClearCourse(subject, n);
  s.CourseCount = static_cast<std::uint8_t>(n - 1);
}
