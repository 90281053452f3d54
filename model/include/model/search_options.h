#pragma once

#include <cstdint>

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

// The options a run starts with.
void SetDefaultOptions(SearchOptions& options);
