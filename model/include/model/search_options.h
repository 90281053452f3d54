#pragma once

#include <cstdint>
#include <string>

#include "model/combo_records.h"

// The five options of the search. The driver sets the defaults once at start-up; afterwards
// only the options editor changes them, so they survive every new pass.
struct SearchOptions {
  std::int16_t MaxBreak = 0;          // minutes: the longest single break allowed
  std::uint8_t Mode = 0;              // 0 "Min. days", 1 "Min. breaks"; other values rank nothing
  std::uint8_t DayLimit = 0;          // days: most days with classes allowed (mode 1)
  std::uint8_t ReportCount = 0;       // best combinations kept and shown, 1..10
  std::uint8_t WrongLengthHours = 0;  // class length that validation questions

  friend bool operator==(const SearchOptions&, const SearchOptions&) = default;
};

// The values the program allows for each option: the options editor refuses anything else, and
// so does slotsmith-solve.
struct OptionRange {
  int Min, Max;
  bool Holds(long value) const { return value >= Min && value <= Max; }
};
inline constexpr OptionRange REPORT_COUNT_RANGE = {1, MAX_REPORT};
inline constexpr OptionRange WRONG_LENGTH_RANGE = {1, 23};         // hours
inline constexpr OptionRange MAX_BREAK_RANGE = {0, 23 * 60 + 55};  // minutes: 0:00 to 23:55
inline constexpr OptionRange DAY_LIMIT_RANGE = {1, 7};             // days

// The longest single break as the options editor shows it, in hours and minutes: 200 minutes
// is "3:20", 45 is "0:45".
std::string MaxBreakText(int minutes);

// The options a run starts with.
void SetDefaultOptions(SearchOptions& options);
