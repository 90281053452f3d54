#pragma once

#include <optional>
#include <string_view>

#include "model/week.h"
#include "model/week_text.h"

// The days and times of a catalogue's rows, in every form registrars write them. The days
// themselves are read by ParseDaySet (model/week_text.h), as everywhere in the program.

// Whether a days or time field says there is no meeting at a time: empty, or "TBA", "TBD",
// "ARR", "Arranged", "Online", "Async", "Web", "Remote", "None", "N/A", "-" and the like (case,
// blanks and punctuation ignored).
bool MeansNoTime(std::string_view text);

// A week written one place a day, Monday first: seven places or five (Monday to Friday), each
// the day's letter where the class meets (M T W R F S U; T for Thursday, S for Sunday too) and
// a dash, a full stop or an underscore where it does not ("M-W-F--", "-T-R---", "MTWRF--",
// "__W__"). Nothing for any other text (a list of days is ParseDaySet's).
std::optional<DaySet> ReadDayMask(std::string_view text);

struct ClassTimes {
  TimeOfDay Start = 0;
  TimeOfDay Finish = 0;
  bool SaysHalf = false;  // either time says AM or PM (noon and midnight too)
};

// A start and an end as two texts. Each is 24-hour ("9:00", "09:00", "0900", "900", "9.00",
// "9", "24:00" for an end at midnight) or 12-hour ("9:00 AM", "2:30pm", "9am", "9:00 a.m.",
// "9:00A", "12:00 PM" and "noon" for noon, "12:00 AM" and "midnight" for midnight: 0:00 as a
// start, 24:00 as an end), also with seconds that are none ("9:00:00 AM", "13:30:00"). When only
// one of them says AM or PM, the other (an hour of 1 to 12) is read in the same half of the day if
// it then starts before the end, else in the other ("9:00-10:15 AM", "11:00-12:15 PM"). Nothing
// when either is not a time or the class does not end after it starts; `which` then tells which of
// the two is at fault (0 the start, 1 the end, 2 their order).
std::optional<ClassTimes> ParseClassTimes(std::string_view start, std::string_view end, int& which);

// Both in one text, "START-END" (also with an en or em dash, or " to "); `which` as above, or
// 3 for a text with no dash at all.
std::optional<ClassTimes> ParseClassTimeRange(std::string_view text, int& which);

// How a column of class lengths counts a bare number: by its name ("Minutes", "Hours"), else
// a number under 15 is hours and a larger one minutes ("2", "1.5"; "50", "90").
enum class LengthUnit { Either, Minutes, Hours };

// A class's length: a number with or without a unit ("90", "90 min", "1.5 h", "2 hrs",
// "2 hours") or hours and minutes ("1:30", "1h30", "01:30:00"), in minutes; nothing when it is
// none of these or no length at all.
std::optional<int> ParseClassLength(std::string_view text, LengthUnit unit);

// A start and a length: the start as ParseClassTimes reads it (a 12-hour one without AM or PM
// as 24-hour), the end that much later, at most midnight. `which` as ParseClassTimes's, 2 for
// a class that would go past midnight.
std::optional<ClassTimes> ParseClassStartAndLength(std::string_view start, std::string_view length,
                                                   LengthUnit unit, int& which);
