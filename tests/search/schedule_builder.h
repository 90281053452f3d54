#pragma once

#include <initializer_list>

#include "model/schedule.h"

// Small schedules for the search tests: one slot written as {slot, day, start, finish}.
struct SlotSpec {
  int Slot;
  int Day;
  TimeOfDay Start;
  TimeOfDay Finish;
};

// A weekday slot on its own day.
inline SlotSpec On(int day, TimeOfDay start, TimeOfDay finish) {
  return {day, day, start, finish};
}

// Adds a subject with one course per list of slots; returns the subject's number.
inline int AddSubject(Schedule& schedule,
                      std::initializer_list<std::initializer_list<SlotSpec>> courses) {
  const int s = ++schedule.SubjectCount;
  Subject& subject = schedule.Subjects[s];
  subject.Name.Assign("Subject " + std::to_string(s));
  for (const auto& slots : courses) {
    Course& course = subject.Courses[++subject.CourseCount];
    course.Code.Assign("C" + std::to_string(subject.CourseCount));
    for (TimeSlot& slot : course.Slots) ClearSlot(slot);
    for (const SlotSpec& spec : slots) {
      course.Slots[spec.Slot] = {static_cast<std::uint8_t>(spec.Day), spec.Start, spec.Finish};
    }
  }
  return s;
}
