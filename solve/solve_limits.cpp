/*
 * Reads the limit options of the command line and lays them over the limits of the data file.
 * ReadLimitOption parses one option at a time into optional fields, where an empty field means not
 * given; ApplyLimitOptions then replaces just the limits that were given and checks the resulting
 * hours.
 */
#include "private/solve_limits.h"

#include "encoding/quoted.h"
#include "model/week_text.h"

bool IsLimitOption(const std::string& name) {
  return name == "--busy" || name == "--not-before" || name == "--not-after" || name == "--free" ||
         name == "--lunch";
}

bool ReadLimitOption(const std::string& name, const std::string& value,
                     SolveArgs::LimitOptions& out, std::string& error) {
  const std::string option = name + " " + Quoted(value) + ": ";
  std::string why;
  if (name == "--busy") {
    const std::optional<BusyTime> busy = ParseBusyText(value, why);
    if (!busy) {
      error = option + why;
      return false;
    }
    // Repeated --busy options add up, while a repeat of the others replaces the earlier value.
    if (!out.Busy) out.Busy.emplace();
    out.Busy->push_back(*busy);
  } else if (name == "--free") {
    out.Free = ParseDaySet(value);
    if (!out.Free) {
      error = option + "expected days, such as Fri, Sat,Sun, MWF or TuTh";
      return false;
    }
  } else if (name == "--lunch") {
    out.Lunch = ParseLunchText(value, why);
    if (!out.Lunch) {
      error = option + why;
      return false;
    }
  } else {
    // A name not handled above counts as an hour option, so callers should pass only names that
    // IsLimitOption accepts. An end may be 24:00, a start at most 23:59.
    const bool end = name == "--not-after";
    const std::optional<TimeOfDay> time = ParseClockText(value, end);
    if (!time) {
      error = option + "expected a time H:MM from 0:00 to " + (end ? "24:00" : "23:59");
      return false;
    }
    (end ? out.NotAfter : out.NotBefore) = time;
  }
  return true;
}

bool ApplyLimitOptions(const SolveArgs::LimitOptions& given, StudentLimits& limits,
                       std::string& error) {
  // Clearing comes first, so that limits given beside NoLimits still apply.
  if (given.NoLimits) limits = {};
  if (given.Busy) limits.Busy = *given.Busy;
  if (given.NotBefore) limits.NotBefore = given.NotBefore;
  if (given.NotAfter) limits.NotAfter = given.NotAfter;
  if (given.Free) limits.Free = *given.Free;
  if (given.Lunch) limits.Lunch = given.Lunch;
  // The check runs on the merged limits: a given start of 18:00 can conflict with a data file's
  // end of 17:00. A problem implies that both hours are set, which the dereferences below rely on.
  if (HoursProblem(limits.NotBefore, limits.NotAfter).empty()) return true;
  const std::string before = TimeText(*limits.NotBefore), after = TimeText(*limits.NotAfter);
  if (given.NotBefore && given.NotAfter) {
    error = "--not-after " + after + " is not later than --not-before " + before;
  } else if (given.NotAfter) {
    error = "--not-after " + after + " is not later than the data file's not before " + before;
  } else {
    error = "--not-before " + before + " is not earlier than the data file's not after " + after;
  }
  return false;
}
