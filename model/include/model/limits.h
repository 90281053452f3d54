#pragma once

#include <optional>
#include <vector>

#include "model/week.h"
#include "model/week_text.h"

// The student's own limits on a timetable: when they cannot or will not be in class. A class
// occupies its start up to its finish (real time, not the search's five-minute steps). A course
// with any meeting that breaks a busy time, an hour limit or a free day is left out of the
// search; a combination that breaks the lunch rule is left out like one whose classes overlap.
// The data file keeps them under its optional "limits" key; with none set, nothing changes.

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
