/*
 * Converts the student's limits between their JSON value and StudentLimits, with BusyProblem and
 * HoursProblem applied in both directions. ReadLimits works down through ReadBusy, ReadLunch,
 * ReadDays and ReadTime; the first refusal sets the error and its false is passed straight up.
 * These helpers may leave their output half filled, which the caller of ReadLimits does not see
 * because a local value is filled and handed over at the end. WriteLimits checks the values again
 * before it writes them, and LimitsJsonText wraps it for callers that want text.
 */
#include "private/limits_file.h"

#include <optional>

#include "model/week_text.h"
#include "services/schedule_file.h"

namespace file_json {

namespace {

// The range a time of `key` may take: a start until 23:59, an end until 24:00.
std::string TimeRule(bool end) {
  return std::string("is not a time (H:MM, 0:00 to ") + (end ? "24:00)" : "23:59)");
}

// `end` does two things: it lets ParseClockText take 24:00, and it picks the matching range for
// the refusal. So "24:00" passes as "not_after" and is refused as "not_before".
bool ReadTime(const Json& object, const char* key, bool end, const std::string& place,
              TimeOfDay& out, std::string& error) {
  const Json* field = Field(object, key, &Json::is_string, "a time such as \"9:00\"", place, error);
  if (field == nullptr) return false;
  const std::string& text = field->get_ref<const std::string&>();
  const std::optional<TimeOfDay> time = ParseClockText(text, end);
  if (!time)
    return Refuse(error, place, std::string(key) + " " + Quoted(text) + " " + TimeRule(end));
  out = *time;
  return true;
}

bool ReadDays(const Json& object, const char* key, const std::string& place, DaySet& out,
              std::string& error) {
  const Json* field =
      Field(object, key, &Json::is_string, "a list of days such as \"Mon,Wed\"", place, error);
  if (field == nullptr) return false;
  const std::string& text = field->get_ref<const std::string&>();
  const std::optional<DaySet> days = ParseDaySet(text);
  if (!days) {
    return Refuse(error, place,
                  std::string(key) + " " + Quoted(text) +
                      " is not a list of days (such as \"Tue\", \"Mon,Wed\", \"MWF\")");
  }
  out = *days;
  return true;
}

bool ReadBusy(const Json& value, const std::string& place, BusyTime& out, std::string& error) {
  if (!value.is_object()) {
    return Refuse(error, place,
                  "a busy time must be an object with \"days\", \"start\" and \"finish\", not " +
                      TypeName(value));
  }
  if (!OnlyKnownKeys(value, {"days", "start", "finish"}, place, error)) return false;
  if (!ReadDays(value, "days", place, out.Days, error) ||
      !ReadTime(value, "start", false, place, out.Start, error) ||
      !ReadTime(value, "finish", true, place, out.Finish, error)) {
    return false;
  }
  // The rule concerns the busy time as a whole, so it is asked once all three members are read; an
  // empty text means no problem.
  const std::string problem = BusyProblem(out);
  return problem.empty() || Refuse(error, place, problem);
}

bool ReadLunch(const Json& value, LunchRule& out, std::string& error) {
  const std::string place = "limits, lunch";
  if (!value.is_object()) {
    return Refuse(error, place,
                  "the lunch rule must be an object with \"from\", \"to\" and \"minutes\", not " +
                      TypeName(value));
  }
  if (!OnlyKnownKeys(value, {"from", "to", "minutes"}, place, error)) return false;
  if (!ReadTime(value, "from", false, place, out.From, error) ||
      !ReadTime(value, "to", true, place, out.To, error)) {
    return false;
  }
  // The window is checked before the minutes are read, because the minutes are then measured
  // against it.
  if (const std::string problem = LunchWindowProblem(out); !problem.empty()) {
    return Refuse(error, place, problem);
  }
  const Json* minutes = Field(value, "minutes", &Json::is_number, "a whole number", place, error);
  if (minutes == nullptr) return false;
  // 30.0 is taken as 30, while 30.5 gives nothing and is refused.
  const std::optional<long long> whole = WholeNumber(*minutes);
  if (!whole) {
    return Refuse(error, place,
                  "minutes " + minutes->dump() + " is not a whole number of minutes (" +
                      LunchMinutesRange(out) + ")");
  }
  // WholeNumber caps huge values, so 5000000000 arrives as 1000000001, fails this test and never
  // reaches the cast to int. The refusal still shows the number as the file gave it, through
  // dump().
  if (*whole < 1 || *whole > WindowMinutes(out)) {
    return Refuse(error, place, LunchMinutesMisfit(minutes->dump(), out));
  }
  out.Minutes = static_cast<int>(*whole);
  return true;
}

}  // namespace

bool ReadLimits(const Json& value, StudentLimits& out, std::string& error) {
  const std::string place = "limits";
  if (!value.is_object()) {
    return Refuse(error, place, "the limits must be an object, not " + TypeName(value));
  }
  if (!OnlyKnownKeys(value, {"busy", "not_before", "not_after", "free", "lunch"}, place, error)) {
    return false;
  }
  StudentLimits limits;
  // An empty "busy" list is accepted and means no busy times; WriteLimits then leaves the key out.
  if (const auto busy = value.find("busy"); busy != value.end()) {
    if (!busy->is_array()) {
      return Refuse(error, place, "\"busy\" must be a list, not " + TypeName(*busy));
    }
    for (std::size_t b = 0; b < busy->size(); ++b) {
      BusyTime time;
      if (!ReadBusy((*busy)[b], "limits, busy " + std::to_string(b + 1), time, error)) return false;
      limits.Busy.push_back(time);
    }
  }
  // The first pass reads "not_before", the second "not_after".
  for (const bool end : {false, true}) {
    const char* key = end ? "not_after" : "not_before";
    // A missing key is skipped here because ReadTime would refuse it as missing.
    if (!value.contains(key)) continue;
    TimeOfDay time = 0;
    if (!ReadTime(value, key, end, place, time, error)) return false;
    (end ? limits.NotAfter : limits.NotBefore) = time;
  }
  // Asked after the loop, when both limits are known; either may still be absent.
  if (const std::string problem = HoursProblem(limits.NotBefore, limits.NotAfter);
      !problem.empty()) {
    return Refuse(error, place, problem);
  }
  if (value.contains("free") && !ReadDays(value, "free", place, limits.Free, error)) return false;
  if (const auto lunch = value.find("lunch"); lunch != value.end()) {
    LunchRule rule;
    if (!ReadLunch(*lunch, rule, error)) return false;
    limits.Lunch = rule;
  }
  // The caller's value changes only here and is replaced as a whole, so a limit the file does not
  // give is not carried over from before.
  out = std::move(limits);
  return true;
}

bool WriteLimits(const StudentLimits& limits, Json& out, std::string& error) {
  // Times are numbers of the form hours * 100 + minutes: 1260 fails on its minutes, and 2400
  // passes only as an end.
  const auto is_time = [](TimeOfDay t, bool end) {
    return t >= 0 && t % 100 <= 59 && t <= (end ? 2400 : 2359);
  };
  // Starting from an empty object makes no limits come out as {}. A refusal further down can leave
  // `out` partly filled, so callers must not use it after false.
  out = Json::object();
  if (!limits.Busy.empty()) {
    Json busy = Json::array();
    for (std::size_t b = 0; b < limits.Busy.size(); ++b) {
      const BusyTime& time = limits.Busy[b];
      const std::string place = "limits, busy " + std::to_string(b + 1);
      // Comes before BusyProblem so that the rule sees only real times of day; the hour limits and
      // lunch below keep the same order.
      if (!is_time(time.Start, false) || !is_time(time.Finish, true)) {
        return Refuse(error, place, "a time is not a time of day");
      }
      if (const std::string problem = BusyProblem(time); !problem.empty()) {
        return Refuse(error, place, problem);
      }
      busy.push_back(Json{{"days", DaySetText(time.Days)},
                          {"start", TimeText(time.Start)},
                          {"finish", TimeText(time.Finish)}});
    }
    out["busy"] = std::move(busy);
  }
  if ((limits.NotBefore && !is_time(*limits.NotBefore, false)) ||
      (limits.NotAfter && !is_time(*limits.NotAfter, true))) {
    return Refuse(error, "limits", "an hour limit is not a time of day");
  }
  if (const std::string problem = HoursProblem(limits.NotBefore, limits.NotAfter);
      !problem.empty()) {
    return Refuse(error, "limits", problem);
  }
  if (limits.NotBefore) out["not_before"] = TimeText(*limits.NotBefore);
  if (limits.NotAfter) out["not_after"] = TimeText(*limits.NotAfter);
  if (!limits.Free.Empty()) {
    // The file can name weekdays only, so a set with a bit outside ALL_DAYS is refused rather than
    // written.
    if ((limits.Free.Bits & ~DaySet::ALL_DAYS) != 0) {
      return Refuse(error, "limits", "a free day is not a weekday");
    }
    out["free"] = DaySetText(limits.Free);
  }
  if (limits.Lunch) {
    const LunchRule& lunch = *limits.Lunch;
    if (!is_time(lunch.From, false) || !is_time(lunch.To, true)) {
      return Refuse(error, "limits, lunch", "a time is not a time of day");
    }
    if (const std::string problem = LunchProblem(lunch); !problem.empty()) {
      return Refuse(error, "limits, lunch", problem);
    }
    out["lunch"] = Json{
        {"from", TimeText(lunch.From)}, {"to", TimeText(lunch.To)}, {"minutes", lunch.Minutes}};
  }
  return true;
}

}  // namespace file_json

std::string LimitsJsonText(const StudentLimits& limits) {
  file_json::Json json;
  std::string error;
  // A refusal gives the same text as no limits and its reason is dropped; a caller that must tell
  // the two apart has to call WriteLimits itself.
  if (!file_json::WriteLimits(limits, json, error)) return "{}";
  return json.dump();
}
