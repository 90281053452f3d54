#pragma once

#include <initializer_list>

#include "model/schedule.h"

// Small schedules for the search tests: one slot written as {slot, day, start, finish}.
struct PlannedSlot {
  int Slot;
  int Day;
  TimeOfDay Start;
  TimeOfDay Finish;
};

// A weekday slot on its own day.
inline PlannedSlot On(int day, TimeOfDay start, TimeOfDay finish) {
  return {day, day, start, finish};
}

// Adds a subject with one course per list of slots; returns the subject's number.
inline int AddSubject(Schedule& schedule,
                      std::initializer_list<std::initializer_list<PlannedSlot>> courses) {
  const int s = ++schedule.SubjectCount;
  Subject& subject = schedule.Subjects[s];
  subject.Name.Assign("Subject " + std::to_string(s));
  for (const auto& slots : courses) {
    Course& course = subject.Courses[++subject.CourseCount];
    course.Code.Assign("C" + std::to_string(subject.CourseCount));
    for (TimeSlot& slot : course.Slots) ClearSlot(slot);
    for (const PlannedSlot& planned : slots) {
      course.Slots[planned.Slot] = {static_cast<std::uint8_t>(planned.Day), planned.Start,
                                    planned.Finish};
    }
  }
  return s;
}
