#pragma once

#include <optional>
#include <string>
#include <string_view>

// The term a timetable runs for: its first day and its length in weeks. A data file may carry
// one; the calendar export starts from it.

struct CalendarDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

struct TermDates {
  bool Given = false;  // the file carries a term; otherwise the rest is not read
  CalendarDate Start;
  int Weeks = 0;

  friend bool operator==(const TermDates&, const TermDates&) = default;
};

inline constexpr int MIN_TERM_WEEKS = 1;
inline constexpr int MAX_TERM_WEEKS = 60;
inline constexpr int DEFAULT_TERM_WEEKS = 14;
// The years a term may start in: four digits, with room for a whole term after the start.
inline constexpr int MIN_TERM_YEAR = 1900;
inline constexpr int MAX_TERM_YEAR = 9998;
// The last day a term's last week may end on: a calendar's dates have four-digit years.
inline constexpr CalendarDate LAST_TERM_DAY{9999, 12, 31};

// A date written YYYY-MM-DD (exactly so: four, two and two digits), a real day of the
// Gregorian calendar in the years MIN_TERM_YEAR..MAX_TERM_YEAR; nothing otherwise.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
std::string IsoDateText(const CalendarDate& date);
// 0..99 as two digits ("07"), for dates and times written in fixed widths.
std::string TwoDigits(int value);

// 0 for Monday .. 6 for Sunday.
int WeekdayOf(const CalendarDate& date);
CalendarDate AddDays(const CalendarDate& date, int days);

// The Sunday that ends the last week of a term of `weeks` weeks whose first week (Monday to
// Sunday) holds `start`.
CalendarDate TermLastDay(const CalendarDate& start, int weeks);

// Whether that last week ends by LAST_TERM_DAY: only then is the term accepted (a later one
// would make weekly events in the year 10000).
bool TermEndsInTime(const CalendarDate& start, int weeks);

// The refusal of a term that does not: "60 weeks from 9998-12-31 would end on 10000-02-20,
// after 9999-12-31, the last day a term may reach".
std::string TermTooLate(const CalendarDate& start, int weeks);

// `today` when it is a Monday, else the next Monday: the default start of a term.
CalendarDate ComingMonday(const CalendarDate& today);

// Today's date in the machine's local time.
CalendarDate LocalToday();
