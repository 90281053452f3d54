/*
 * Defines the values the program shares, and the functions that set default options and reset them
 * all.
 */
#include "model/shared_values.h"

Schedule TheSchedule;
SearchOptions Options;
EditLine BlankLine;
long double EnteredNumber = 0;
EditLine CorrectionMessage;
std::uint8_t CorrectionMode = 0;
std::int8_t AbortFlag = 0;
std::uint8_t MenuChoice = 0;

void SetDefaultOptions(SearchOptions& options) {
  options.ReportCount = 3;
  options.WrongLengthHours = 3;
  options.MaxBreak = 200;
  options.DayLimit = 4;
  options.Mode = 0;
}

// Minutes become an encoded time first: 200 gives 3 x 100 + 20 = 320, "3:20". A negative value is
// written as a plain number.
std::string MaxBreakText(int minutes) {
  if (minutes < 0) return std::to_string(minutes);
  return TimeText(static_cast<TimeOfDay>(minutes / 60 * 100 + minutes % 60));
}

void ResetSharedValues() {
  TheSchedule = Schedule{};
  Options = SearchOptions{};
  BlankLine = EditLine{};
  EnteredNumber = 0;
  CorrectionMessage = EditLine{};
  CorrectionMode = 0;
  AbortFlag = 0;
  MenuChoice = 0;
}
