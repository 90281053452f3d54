#pragma once

#include <array>
#include <cstdint>

#include "model/schedule.h"

// The records of one combination of courses and of the list of the best combinations.

inline constexpr std::int32_t CONFLICT_BREAK = -1;        // TotalBreak of an overlapping candidate
inline constexpr std::int32_t NO_RESULT_BREAK = 1000000;  // TotalBreak of an empty entry
inline constexpr std::int32_t NO_RESULT_LONGEST = 1440;   // LongestBreak of an empty entry
inline constexpr std::uint8_t NO_RESULT_DAYS = 100;       // DayCount of an empty entry
inline constexpr int MAX_REPORT = 10;                     // capacity of the best list

// Both break fields count five-minute steps: a LongestBreak of 12 is one hour.
struct ComboScore {
  std::int32_t TotalBreak = 0;
  std::int32_t LongestBreak = 0;
  std::uint8_t DayCount = 0;

  friend bool operator==(const ComboScore&, const ComboScore&) = default;
};

// Element i (1..10) is the 1-based course taken for subject i; element 0 is not used.
using ChoiceVector = std::array<std::uint8_t, MAX_SUBJECTS + 1>;

// The combination under test.
struct Candidate {
  ChoiceVector Choice{};
  ComboScore Score;
};

struct BestEntry {
  ComboScore Score;
  ChoiceVector Choice{};
};

// Entries 1..ReportCount are in use, best first; element 0 is not used.
struct BestList {
  BestEntry Entries[MAX_REPORT + 1];
};

// An empty entry holds (NO_RESULT_BREAK, NO_RESULT_LONGEST, NO_RESULT_DAYS); its choice is not
// read. It is recognised by TotalBreak alone.
void MakeEmpty(BestEntry& entry);
bool IsEmpty(const BestEntry& entry);
void MakeEmpty(BestList& list);  // all ten entries

// The start of every search: all ten choices 1.
void ResetChoices(ChoiceVector& choice);
