#pragma once

#include <cstdint>
#include <string>

#include "model/short_text.h"
#include "model/term_dates.h"

// The schedule: subjects, their courses (sections) and the courses' weekly meeting slots.
// Subjects and courses are numbered from 1 in every interface; the arrays below therefore
// have one element more than their limit and element 0 is never used. Slots are numbered
// from 0: 0..6 Monday to Sunday, 7 and 8 the two special slots that carry a day of their own.

inline constexpr int MAX_SUBJECTS = 10;
inline constexpr int MAX_COURSES = 40;
inline constexpr int SLOT_COUNT = 9;
inline constexpr int WEEKDAY_COUNT = 7;
// The slots' names as the data file, the calendar and the reports write them (the first seven
// are also the days' short names), and the days' names in full.
inline constexpr const char* SLOT_NAMES[SLOT_COUNT] = {"Mon", "Tue", "Wed",       "Thu",      "Fri",
                                                       "Sat", "Sun", "Special 1", "Special 2"};
inline constexpr const char* DAY_NAMES_IN_FULL[WEEKDAY_COUNT] = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
inline constexpr std::uint8_t NO_DAY = 100;
inline constexpr std::int16_t EMPTY_TIME = 1300;
inline constexpr int NAME_LENGTH = 30;
inline constexpr int CODE_LENGTH = 12;
inline constexpr int EDIT_LINE_LENGTH = 77;

// Hours x 100 + minutes: 9:05 is 905. The last two digits are minutes 0..59; the search
// relies on that.
using TimeOfDay = std::int16_t;

// The minutes since midnight of an encoded time: 930 (9:30) gives 570, 2400 gives 1440.
constexpr int MinutesOfDay(TimeOfDay time) {
  return time / 100 * 60 + time % 100;
}

// An encoded time as the screens, the files and the reports write it: "9:05", "13:30", "0:00".
std::string TimeText(TimeOfDay time);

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
