#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/week.h"
#include "model/week_text.h"

// The student's own limits on a timetable: when they cannot or will not be in class. A class
// occupies its start up to its finish (real time, not the search's five-minute steps). A course
// with any meeting that breaks a busy time, an hour limit or a free day is left out of the
// search; a combination that breaks the lunch rule is left out like one whose classes overlap.
// The data file keeps them under its optional "limits" key; with none set, nothing changes.
//
// They belong to the schedule, like its term: loading a file takes the file's limits (none when
// it has none, so that it saves again exactly as it was), a new pass keeps them as it keeps the
// search options, and the options editor changes them.

// A class that overlaps [Start, Finish) on one of Days breaks it; one that ends at Start or
// starts at Finish does not.
struct BusyTime {
  DaySet Days;
  TimeOfDay Start = 0;
  TimeOfDay Finish = 0;  // after Start; up to 2400

  friend bool operator==(const BusyTime&, const BusyTime&) = default;
};

// On every day with a class, some stretch of at least Minutes inside From..To is free of
// classes.
struct LunchRule {
  TimeOfDay From = 0;
  TimeOfDay To = 0;  // after From; up to 2400
  int Minutes = 0;   // 1 .. the window's length

  friend bool operator==(const LunchRule&, const LunchRule&) = default;
};

struct StudentLimits {
  std::vector<BusyTime> Busy;
  std::optional<TimeOfDay> NotBefore;  // every class starts at this time or later
  std::optional<TimeOfDay> NotAfter;   // every class ends by this time
  DaySet Free;                         // no class at all on these days
  std::optional<LunchRule> Lunch;

  // Whether any limit is set: without one, every screen, list and figure is as it always was.
  bool Any() const {
    return !Busy.empty() || NotBefore || NotAfter || !Free.Empty() || Lunch.has_value();
  }

  friend bool operator==(const StudentLimits&, const StudentLimits&) = default;
};

// The limits as the screens, the printed page and slotsmith-solve name them, each set one in
// this order: "busy Tue 18:00-22:00" (every busy time), "not before 9:00", "not after 17:00",
// "free Sat,Sun", "lunch 30 min within 11:30-13:30".
std::string BusyText(const BusyTime& busy);
std::string LunchText(const LunchRule& lunch);
std::vector<std::string> LimitTexts(const StudentLimits& limits);
// The same joined by ", "; "" without limits.
std::string LimitsText(const StudentLimits& limits);

// The minutes from the lunch window's start to its end.
int WindowMinutes(const LunchRule& lunch);

// What is wrong with a limit whose times are each a time of day (a start 0:00..23:59, an end
// 0:00..24:00), or "" when nothing is: the rules the data file, slotsmith-solve and the options
// editor keep alike. A busy time needs a day and an end after its start; not after must be
// later than not before; the lunch window must end after it starts and hold the minutes
// (1 to its length).
std::string BusyProblem(const BusyTime& busy);
std::string HoursProblem(std::optional<TimeOfDay> not_before, std::optional<TimeOfDay> not_after);
std::string LunchProblem(const LunchRule& lunch);
// The lunch window's part of it: "the end 11:30 is not after the start 13:30", or "".
std::string LunchWindowProblem(const LunchRule& lunch);
// The minutes a window holds, "from 1 to 120 minutes", and the message for minutes written
// `minutes` that are a number outside it: "0 minutes do not fit in 11:30-13:30 (from 1 to 120
// minutes)", the one LunchProblem gives.
std::string LunchMinutesRange(const LunchRule& lunch);
std::string LunchMinutesMisfit(std::string_view minutes, const LunchRule& lunch);

// The typed forms of slotsmith-solve: "DAYS H:MM-H:MM" for a busy time (any day list
// ParseDaySet reads, such as "Tue", "Mon,Wed", "MWF", up to the first digit; blanks around the
// dash allowed: "Mon 9:00 - 10:00") and "H:MM-H:MM MIN" for the lunch rule ("11:30-13:30 30";
// "30 min" too). Nothing, with `error` saying what is wrong (the part that is, quoted) and what
// was expected, when the text is not one or breaks a rule above.
std::optional<BusyTime> ParseBusyText(std::string_view text, std::string& error);
std::optional<LunchRule> ParseLunchText(std::string_view text, std::string& error);
