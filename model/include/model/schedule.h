#pragma once

#include <cstdint>
#include <string>

#include "model/limits.h"
#include "model/short_text.h"
#include "model/term_dates.h"
#include "model/week.h"

// The schedule: subjects, their courses (sections) and the courses' weekly meeting slots.
// Subjects and courses are numbered from 1 in every interface; the arrays below therefore
// have one element more than their limit and element 0 is never used. Slots are numbered
// from 0: 0..6 Monday to Sunday, 7 and 8 the two special slots that carry a day of their own.

inline constexpr int MAX_SUBJECTS = 10;
inline constexpr int MAX_COURSES = 40;
inline constexpr std::uint8_t NO_DAY = 100;
inline constexpr std::int16_t EMPTY_TIME = 1300;
inline constexpr int NAME_LENGTH = 30;
inline constexpr int CODE_LENGTH = 12;
inline constexpr int EDIT_LINE_LENGTH = 77;

using NameText = ShortText<NAME_LENGTH>;
using CodeText = ShortText<CODE_LENGTH>;
using EditLine = ShortText<EDIT_LINE_LENGTH>;

// One weekly meeting. An unused slot holds Day NO_DAY and Start = Finish = EMPTY_TIME; a used
// weekday slot k has Day k, a used special slot any day 0..6.
struct TimeSlot {
  std::uint8_t Day = 0;
  TimeOfDay Start = 0;
  TimeOfDay Finish = 0;

  friend bool operator==(const TimeSlot&, const TimeSlot&) = default;
};

struct Course {
  TimeSlot Slots[SLOT_COUNT] = {};
  CodeText Code;

  friend bool operator==(const Course&, const Course&) = default;
};

struct Subject {
  NameText Name;
  Course Courses[MAX_COURSES + 1] = {};  // [1..40]
  std::uint8_t CourseCount = 0;          // courses 1..CourseCount count

  friend bool operator==(const Subject&, const Subject&) = default;
};

struct Schedule {
  Subject Subjects[MAX_SUBJECTS + 1] = {};  // [1..10]
  std::uint8_t SubjectCount = 0;            // subjects 1..SubjectCount count
  TermDates Term;                           // the data file's term, when it has one
  StudentLimits Limits;                     // the data file's limits, when it has any

  // Every field of every record, also past the counts and past the texts' lengths.
  friend bool operator==(const Schedule&, const Schedule&) = default;
};

// Resets the schedule for a new pass: the blank edit line, the correction flag, every name to
// 30 blanks and every slot to unused. Counts, codes and the search options stay as they are.
void ClearSchedule();

// Empties one course: its code becomes 12 blanks and every slot unused. The count is kept.
void ClearCourse(int subject, int course);

// Removes subject `index` (1..SubjectCount); the later ones move down by one.
void RemoveSubject(int index);

// Removes course `index` (1..CourseCount) of a subject; the later ones move down by one.
void RemoveCourse(int subject, int index);

// Makes a slot unused.
void ClearSlot(TimeSlot& slot);
