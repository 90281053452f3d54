#pragma once

#include <cstdint>
#include <string>

// The week the schedule is laid out in: its days and slots, and the encoded times of day.

inline constexpr int SLOT_COUNT = 9;
inline constexpr int WEEKDAY_COUNT = 7;
// The slots' names as the data file, the calendar and the reports write them (the first seven
// are also the days' short names), and the days' names in full.
inline constexpr const char* SLOT_NAMES[SLOT_COUNT] = {"Mon", "Tue", "Wed",       "Thu",      "Fri",
                                                       "Sat", "Sun", "Special 1", "Special 2"};
inline constexpr const char* DAY_NAMES_IN_FULL[WEEKDAY_COUNT] = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Hours x 100 + minutes: 9:05 is 905. The last two digits are minutes 0..59; the search
// relies on that.
using TimeOfDay = std::int16_t;

// The minutes since midnight of an encoded time: 930 (9:30) gives 570, 2400 gives 1440.
constexpr int MinutesOfDay(TimeOfDay time) {
  return time / 100 * 60 + time % 100;
}

// An encoded time as the screens, the files and the reports write it: "9:05", "13:30", "0:00".
std::string TimeText(TimeOfDay time);
