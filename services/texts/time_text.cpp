/*
 * Turns typed times into encoded times, and lengths in minutes into text. Parsing first splits the
 * trimmed text into an hour part and a minute part, then checks both as numbers, so every accepted
 * spelling passes the same range tests.
 */
#include "services/time_text.h"

#include "model/digits.h"
#include "services/text_helpers.h"

ParsedTime ParseTimeText(std::string_view text, bool allow_midnight_end) {
  const std::string t = TrimBlanks(text);
  if (t.empty()) return {TimeEntry::Empty, 0};
  std::string_view hours, minutes;
  const auto sep = t.find_first_of(":.");
  if (sep != std::string::npos) {
    hours = std::string_view(t).substr(0, sep);
    minutes = std::string_view(t).substr(sep + 1);
    // After a separator the minutes need both digits: "9:5" is invalid, not 9:05 or 9:50.
    if (hours.empty() || hours.size() > 2 || minutes.size() != 2) return {TimeEntry::Invalid, 0};
  } else if (t.size() <= 2) {
    hours = t;
    minutes = "00";
  } else if (t.size() <= 4) {
    // The last two digits are the minutes: "900" splits into "9" and "00", "0930" into "09" and
    // "30".
    hours = std::string_view(t).substr(0, t.size() - 2);
    minutes = std::string_view(t).substr(t.size() - 2);
  } else {
    return {TimeEntry::Invalid, 0};
  }
  const std::optional<int> hour = DigitsValue(hours), minute = DigitsValue(minutes);
  if (!hour || !minute) return {TimeEntry::Invalid, 0};
  const int h = *hour, m = *minute;
  if (m > 59) return {TimeEntry::Invalid, 0};
  if (h > 23 && !(allow_midnight_end && h == 24 && m == 0)) return {TimeEntry::Invalid, 0};
  return {TimeEntry::Valid, static_cast<TimeOfDay>(h * 100 + m)};
}

std::string MinutesText(int minutes) {
  const int h = minutes / 60;
  const int m = minutes % 60;
  if (h == 0) return std::to_string(m) + " min";
  if (m == 0) return std::to_string(h) + " h";
  return std::to_string(h) + " h " + std::to_string(m) + " min";
}

int MinutesBetween(TimeOfDay a, TimeOfDay b) {
  return MinutesOfDay(b) - MinutesOfDay(a);
}
