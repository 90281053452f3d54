#pragma once

#include <cstdint>

#include "model/schedule.h"
#include "model/search_options.h"

// The process-wide values through which the dialogs, the validation, the search and the
// services pass information. Each exists exactly once and lives for the whole run; at program
// start every one of them is zero. The shared widgets (the text and number fields, the main
// menu and the panel style) live with their types in fields/ and screen/.

extern Schedule TheSchedule;
extern SearchOptions Options;

extern EditLine BlankLine;          // 77 blanks, built by ClearSchedule
extern long double EnteredNumber;   // the value of the last numeric entry
extern EditLine CorrectionMessage;  // why validation hands a course to the course editor
extern std::uint8_t CorrectionMode;  // 1 while validation has the course editor correct a course
extern std::int8_t AbortFlag;       // -1: the services module has ended the data entry
extern std::uint8_t MenuChoice;     // the item last chosen in the change menu

// Resets every value above to its program-start state (zero). Tests use it; the program itself
// starts with them zero and never calls it.
void ResetSharedValues();
