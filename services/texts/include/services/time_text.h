#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/schedule.h"

// Times of day as the course editor and the options editor let the user type them: "9:00",
// "09:00", "9.00", "900", "0900" or just the hour, "9". Blanks around the text are ignored.

enum class TimeEntry {
  Empty,    // nothing but blanks
  Valid,    // a time
  Invalid,  // not a time: letters, minutes past 59, hours past 23 (24:00 only where allowed)
};

struct ParsedTime {
  TimeEntry Kind = TimeEntry::Empty;
  TimeOfDay Time = 0;  // hours x 100 + minutes, when Valid
};

// `allow_midnight_end`: 24:00 is accepted, as the end of a class that runs until midnight.
ParsedTime ParseTimeText(std::string_view text, bool allow_midnight_end);

// A length in minutes as "50 min", "1 h 15 min", "3 h".
std::string MinutesText(int minutes);

// Minutes from time a to time b (b later), from the encoded times.
int MinutesBetween(TimeOfDay a, TimeOfDay b);
