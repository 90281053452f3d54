#pragma once

#include <algorithm>
#include <cstdint>

#include "model/search_options.h"

// What the search options mean for the fast search, worked out once when the engine is made
// and shared by everything that searches.
enum class SearchMode : std::uint8_t {
  FewestDays,  // "Min. days": the fewest days, then the least total break
  LeastBreak,  // "Min. breaks": the least total break within the day limit
};

struct FastLimits {
  // Whether any combination can take a place: a mode that ranks, a list of at least one
  // place and a longest break allowed that is not negative. Nothing else holds otherwise.
  bool Ranks = false;
  SearchMode Mode = SearchMode::FewestDays;
  int ListSize = 0;  // the places a best list keeps
  // The most days a combination may have: the day limit in "Min. breaks", none (-1) in "Min.
  // days".
  int DayLimit = -1;
  std::int32_t MaxBreak = 0;  // minutes: the longest break allowed
  // The fewest five-minute steps (counted bits) of a break longer than MaxBreak.
  std::int32_t TooLong = 1;

  bool BreakTooLong(std::int32_t steps) const { return steps >= TooLong; }
  // A combination's place in the ranking as one number: a smaller one ranks higher, equal ones
  // in the order they are met. Only acceptable combinations get one, so the total break is
  // never negative here.
  std::uint64_t Key(std::uint8_t days, std::int32_t total_break) const {
    const auto tb = static_cast<std::uint64_t>(static_cast<std::uint32_t>(total_break));
    return Mode == SearchMode::FewestDays ? (std::uint64_t{days} << 32) | tb : tb;
  }
  // The days and the total break of a key.
  std::uint8_t DaysOf(std::uint64_t key) const {
    return Mode == SearchMode::FewestDays ? static_cast<std::uint8_t>(key >> 32) : 0;
  }
  std::int64_t BreakOf(std::uint64_t key) const {
    return static_cast<std::int64_t>(Mode == SearchMode::FewestDays ? key & 0xffffffffu : key);
  }
};

inline FastLimits MakeLimits(const SearchOptions& options) {
  FastLimits limits;
  limits.ListSize = std::min<int>(options.ReportCount, MAX_REPORT);
  limits.Ranks =
      (options.Mode == 0 || options.Mode == 1) && limits.ListSize > 0 && options.MaxBreak >= 0;
  if (!limits.Ranks) return limits;
  limits.Mode = options.Mode == 0 ? SearchMode::FewestDays : SearchMode::LeastBreak;
  limits.DayLimit = limits.Mode == SearchMode::LeastBreak ? options.DayLimit : -1;
  limits.MaxBreak = options.MaxBreak;
  limits.TooLong = options.MaxBreak / 5 + 1;
  return limits;
}
