#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "model/combo_records.h"
#include "model/schedule.h"
#include "model/term_dates.h"

// A combination as an iCalendar file (RFC 5545) for the student's calendar: one event for each
// used slot of each chosen course (the special slots included), repeating weekly for the
// weeks of the term (RRULE:FREQ=WEEKLY;COUNT=W). The first one falls on the slot's day in the
// week (Monday to Sunday) that holds the term's first day. Times are local ("floating") times,
// as the timetable has no time zone; a finish of 24:00 ends at midnight. The summary is
// "Subject (CODE)". Each event's UID is made from the subject name, the course code, the slot
// and the term's start, so exporting the same timetable again gives the same UIDs and a
// calendar updates its events instead of adding copies.

// The term a calendar spans, and which parts of it nobody gave.
struct CalendarTerm {
  CalendarDate Start;
  int Weeks = DEFAULT_TERM_WEEKS;
  bool StartDefaulted = false;  // the coming Monday
  bool WeeksDefaulted = false;  // DEFAULT_TERM_WEEKS
};

// The term from `start` and `weeks` where given (the command line), else from the data file's
// term, else the coming Monday after `today` and DEFAULT_TERM_WEEKS weeks.
CalendarTerm ChooseTerm(const TermDates& file, const std::optional<CalendarDate>& start,
                        const std::optional<int>& weeks, const CalendarDate& today);

// The term in words, each part said once: "16 weeks from Monday 2026-09-07"; a part not given
// is named: "14 weeks from the coming Monday, 2027-01-04 (no term given)", "... (no start
// given)", "14 weeks from Monday 2027-01-04 (no length given)".
std::string TermText(const CalendarTerm& term);

// The calendar of combination `position` with the courses of `choice`, its lines ended by CRLF,
// folded at 75 bytes and its texts escaped. `stamp` is the DTSTAMP (the moment of the export).
// False with `error` set when the combination has no class at all (a calendar needs at least
// one event) or holds a time that is not a time of day, or when the term's last week would end
// after LAST_TERM_DAY.
bool TimetableIcs(const Schedule& schedule, const ChoiceVector& choice, int position,
                  const CalendarTerm& term, std::time_t stamp, std::string& text,
                  std::string& error);

// Writes the calendar text to `path` as the printed page is written (see ReplaceFile): through
// a temporary file beside it, flushed and renamed over the target, so that a failed write
// leaves any old file whole; a symbolic link standing there is replaced, never written
// through. False with the reason in `error`.
bool WriteCalendarFile(const std::string& path, const std::string& text, std::string& error);
