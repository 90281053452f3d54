#pragma once

#include <algorithm>
#include <cstdint>

#include "model/combo_records.h"
#include "model/schedule.h"

// The three facts the ranking needs about a combination: whether two of its classes overlap,
// the break time between its classes and the number of days with classes.
//
// Times map onto five-minute columns of the day raster. The encoding (hours x 100 + minutes)
// is used unchanged, so each encoded hour takes 20 columns: 12 counted ones for the minutes
// 5..60 and 8 that are never counted (minute 0, whose five minutes end the hour before, and
// the impossible minutes 65..95). A class covers the columns of its start to its finish, both
// included, and at least the column of its start.

inline constexpr int TIME_COLUMN_ORIGIN = 100;  // the column of 0:00

// 100 + t / 5 rounded to the nearest whole number (t / 5 is never halfway).
constexpr int TimeColumn(TimeOfDay t) {
  return t >= 0 ? TIME_COLUMN_ORIGIN + (t + 2) / 5 : TIME_COLUMN_ORIGIN - (-t + 2) / 5;
}

// A counted column stands for five real minutes: x mod 20 is one of 1..12.
constexpr bool IsCountedColumn(int x) {
  const int r = ((x % 20) + 20) % 20;
  return r >= 1 && r <= 12;
}

// A drawn class of a course: its weekday and the columns First..Last it covers. A slot is
// drawn when its Day is a weekday; a class covers at least the column of its start.
struct ClassColumns {
  int Day = 0;
  int First = 0;
  int Last = 0;
};

// Calls drawn(slot, columns) for each drawn class of the course, in slot order: the one reading
// of a course's classes that the evaluation, the fast engine and the conflict search share.
template <typename Drawn>
void ForEachClass(const Course& course, Drawn&& drawn) {
  for (const TimeSlot& slot : course.Slots) {
    if (slot.Day >= WEEKDAY_COUNT) continue;
    const int first = TimeColumn(slot.Start);
    drawn(slot, ClassColumns{slot.Day, first, std::max(first, TimeColumn(slot.Finish))});
  }
}

// The weekdays CountDays counts for a course, bit d for day d.
std::uint8_t CourseDays(const Course& course);

// DayCount of the candidate: the weekdays on which it has at least one used slot. A weekday
// slot j counts for day j, a special slot for its own Day; times and overlaps do not matter.
// A special slot whose Day is not a weekday (only a corrupt record can hold one) counts for
// no day.
void CountDays(const Schedule& schedule, Candidate& candidate);

// TotalBreak and LongestBreak of the candidate computed from the column intervals of its used
// slots, over columns without bounds: two slots on one day that share a column make the
// candidate an overlap (TotalBreak CONFLICT_BREAK, LongestBreak left as it was); otherwise
// the empty columns between a day's first and last class form its gaps, TotalBreak adds up
// the counted columns of every gap and LongestBreak is the largest count of one gap. For
// slots that start at 0:08 or later this gives exactly what the pixel procedure of the day
// raster gives; earlier starts are simply early classes. Slots whose Day is not a weekday
// are not drawn.
void EvaluateByIntervals(const Schedule& schedule, Candidate& candidate);
