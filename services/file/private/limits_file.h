#pragma once

#include <string>

#include "model/limits.h"
#include "private/file_json.h"

// The data file's optional "limits" key:
//
//   "limits": {"busy": [{"days": "Tue", "start": "18:00", "finish": "22:00"}],
//              "not_before": "9:00", "not_after": "17:00", "free": "Fri",
//              "lunch": {"from": "11:30", "to": "13:30", "minutes": 30}}
//
// Every member is optional; a busy time and the lunch rule need all of theirs. Days are any list
// ParseDaySet reads ("Tue", "Mon,Wed", "MWF") and are written "Mon,Wed"; times are H:MM, a start
// 0:00..23:59 and an end 0:00..24:00, kept to the rules of model/limits.h. An empty object
// reads as no limits, and no limits are written as no key.

namespace file_json {

// Reads the value of the key; false with `error` naming the place (`limits, busy 2: finish
// "25:00" is not a time (H:MM, 0:00 to 24:00)`).
bool ReadLimits(const Json& value, StudentLimits& out, std::string& error);

// The limits as the file writes them, or false with `error` when one could not be read back.
bool WriteLimits(const StudentLimits& limits, Json& out, std::string& error);

}  // namespace file_json
