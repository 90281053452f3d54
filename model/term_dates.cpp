/*
 * Reads, writes and moves calendar dates, and works out where a term ends. For arithmetic a date
 * goes through Ymd to sys_days, a plain count of days, and back through FromYmd, so month lengths
 * and leap years are left to std::chrono. Weeks run from Monday, day 0 of WeekdayOf, to Sunday,
 * day 6.
 */
#include "model/term_dates.h"

#include <chrono>
#include <ctime>

#include "model/digits.h"

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

year_month_day Ymd(const CalendarDate& date) {
  return year_month_day{std::chrono::year{date.Year},
                        std::chrono::month{static_cast<unsigned>(date.Month)},
                        std::chrono::day{static_cast<unsigned>(date.Day)}};
}

CalendarDate FromYmd(const year_month_day& ymd) {
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string_view year = text.substr(0, 4), month = text.substr(5, 2),
                         day = text.substr(8, 2);
  const std::optional<int> y = DigitsValue(year), m = DigitsValue(month), d = DigitsValue(day);
  if (!y || !m || !d) return std::nullopt;
  const CalendarDate date{*y, *m, *d};
  if (date.Year < MIN_TERM_YEAR || date.Year > MAX_TERM_YEAR) return std::nullopt;
  // ok() knows the length of each month, so February 29 passes only in a leap year.
  if (date.Month < 1 || date.Month > 12 || date.Day < 1 || !Ymd(date).ok()) return std::nullopt;
  return date;
}

std::string IsoDateText(const CalendarDate& date) {
  return std::to_string(date.Year) + "-" + TwoDigits(date.Month) + "-" + TwoDigits(date.Day);
}

int WeekdayOf(const CalendarDate& date) {
  // ISO numbering: Monday 1 .. Sunday 7.
  return static_cast<int>(std::chrono::weekday{sys_days{Ymd(date)}}.iso_encoding()) - 1;
}

CalendarDate AddDays(const CalendarDate& date, int days) {
  return FromYmd(year_month_day{sys_days{Ymd(date)} + std::chrono::days{days}});
}

CalendarDate TermLastDay(const CalendarDate& start, int weeks) {
  // The week of the start counts as the first, even when partial. Two weeks from a Wednesday (2)
  // add 14 - 1 - 2 = 11 days, which reaches the Sunday of the next week.
  return AddDays(start, 7 * weeks - 1 - WeekdayOf(start));
}

bool TermEndsInTime(const CalendarDate& start, int weeks) {
  const CalendarDate last = TermLastDay(start, weeks);
  return sys_days{Ymd(last)} <= sys_days{Ymd(LAST_TERM_DAY)};
}

std::string TermTooLate(const CalendarDate& start, int weeks) {
  return std::to_string(weeks) + (weeks == 1 ? " week" : " weeks") + " from " + IsoDateText(start) +
         " would end on " + IsoDateText(TermLastDay(start, weeks)) + ", after " +
         IsoDateText(LAST_TERM_DAY) + ", the last day a term may reach";
}

CalendarDate ComingMonday(const CalendarDate& today) {
  // The outer % 7 keeps a Monday where it is: 7 - 0 becomes 0, while a Sunday (6) moves on by 1.
  return AddDays(today, (7 - WeekdayOf(today)) % 7);
}

CalendarDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
