#pragma once

#include <cstdint>
#include <random>

#include "model/schedule.h"

// What every generator of schedules draws with.

// A small deterministic generator: std::mt19937 is fully specified by the standard, the
// library's distributions are not, so the ranges are cut by hand.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // A whole number in lo..hi, both included.
  int Between(int lo, int hi) {
    return lo + static_cast<int>(engine_() % static_cast<std::uint32_t>(hi - lo + 1));
  }
  // True with probability percent / 100.
  bool Chance(int percent) { return Between(1, 100) <= percent; }

 private:
  std::mt19937 engine_;
};

inline TimeOfDay Encode(int minutes_of_day) {
  return static_cast<TimeOfDay>(minutes_of_day / 60 * 100 + minutes_of_day % 60);
}

// The time `length` minutes after `start`, kept at or below 24:00.
inline TimeOfDay After(TimeOfDay start, int length) {
  int end = MinutesOfDay(start) + length;
  if (end > 24 * 60) end = 24 * 60;
  return Encode(end);
}

// A class may end at 24:00 but begins at 23:59 at the latest, as the course editor and the
// data file have it.
inline void SetSlot(Course& course, int slot, int day, TimeOfDay start, TimeOfDay finish) {
  constexpr TimeOfDay LAST_START = 2359;
  if (start > LAST_START) start = LAST_START;
  course.Slots[slot] = {static_cast<std::uint8_t>(day), start, finish};
}

// A class of `length` minutes from `start` minutes after midnight.
inline void Meet(Course& course, int slot, int day, int start, int length) {
  SetSlot(course, slot, day, Encode(start), After(Encode(start), length));
}

inline void ClearAll(Course& course) {
  for (TimeSlot& slot : course.Slots) ClearSlot(slot);
}
