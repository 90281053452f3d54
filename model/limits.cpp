#include "model/limits.h"

#include <cctype>

#include "model/digits.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// "H:MM-H:MM": a start 0:00..23:59 and an end 0:00..24:00 after it.
bool ReadSpan(std::string_view text, TimeOfDay& start, TimeOfDay& end, std::string& error) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    error = Quoted(text) + " is not a span of time (H:MM-H:MM, such as 18:00-22:00)";
    return false;
  }
  const std::string_view first = text.substr(0, dash), second = text.substr(dash + 1);
  const std::optional<TimeOfDay> a = ParseClockText(first, false);
  if (!a) {
    error = Quoted(first) + " is not a time (H:MM, 0:00 to 23:59)";
    return false;
  }
  const std::optional<TimeOfDay> b = ParseClockText(second, true);
  if (!b) {
    error = Quoted(second) + " is not a time (H:MM, 0:00 to 24:00)";
    return false;
  }
  start = *a;
  end = *b;
  return true;
}

}  // namespace

std::string BusyText(const BusyTime& busy) {
  return "busy " + DaySetText(busy.Days) + " " + TimeText(busy.Start) + "-" + TimeText(busy.Finish);
}

std::string LunchText(const LunchRule& lunch) {
  return "lunch " + std::to_string(lunch.Minutes) + " min within " + TimeText(lunch.From) + "-" +
         TimeText(lunch.To);
}

std::vector<std::string> LimitTexts(const StudentLimits& limits) {
  std::vector<std::string> texts;
  for (const BusyTime& busy : limits.Busy) texts.push_back(BusyText(busy));
  if (limits.NotBefore) texts.push_back("not before " + TimeText(*limits.NotBefore));
  if (limits.NotAfter) texts.push_back("not after " + TimeText(*limits.NotAfter));
  if (!limits.Free.Empty()) texts.push_back("free " + DaySetText(limits.Free));
  if (limits.Lunch) texts.push_back(LunchText(*limits.Lunch));
  return texts;
}

std::string LimitsText(const StudentLimits& limits) {
  std::string out;
  for (const std::string& text : LimitTexts(limits)) out += (out.empty() ? "" : ", ") + text;
  return out;
}

int WindowMinutes(const LunchRule& lunch) {
  return MinutesOfDay(lunch.To) - MinutesOfDay(lunch.From);
}

std::string BusyProblem(const BusyTime& busy) {
  if (busy.Days.Empty()) return "no day is given";
  if (busy.Finish <= busy.Start) {
    return "the end " + TimeText(busy.Finish) + " is not after the start " + TimeText(busy.Start);
  }
  return {};
}

std::string HoursProblem(std::optional<TimeOfDay> not_before, std::optional<TimeOfDay> not_after) {
  if (not_before && not_after && *not_after <= *not_before) {
    return "not after " + TimeText(*not_after) + " is not later than not before " +
           TimeText(*not_before);
  }
  return {};
}

std::string LunchProblem(const LunchRule& lunch) {
  if (lunch.To <= lunch.From) {
    return "the end " + TimeText(lunch.To) + " is not after the start " + TimeText(lunch.From);
  }
  const int window = WindowMinutes(lunch);
  if (lunch.Minutes < 1 || lunch.Minutes > window) {
    return std::to_string(lunch.Minutes) + " minutes do not fit in " + TimeText(lunch.From) + "-" +
           TimeText(lunch.To) + " (from 1 to " + std::to_string(window) + " minutes)";
  }
  return {};
}

std::optional<BusyTime> ParseBusyText(std::string_view text, std::string& error) {
  text = Trimmed(text);
  std::size_t blank = text.size();
  while (blank > 0 && !std::isspace(static_cast<unsigned char>(text[blank - 1]))) --blank;
  if (blank == 0) {
    error = "expected days and a span of time, such as \"Tue 18:00-22:00\"";
    return std::nullopt;
  }
  const std::string_view days_text = Trimmed(text.substr(0, blank));
  BusyTime busy;
  const std::optional<DaySet> days = ParseDaySet(days_text);
  if (!days) {
    error = Quoted(days_text) + " is not a list of days (such as Tue, Mon,Wed, MWF, TuTh)";
    return std::nullopt;
  }
  busy.Days = *days;
  if (!ReadSpan(text.substr(blank), busy.Start, busy.Finish, error)) return std::nullopt;
  error = BusyProblem(busy);
  if (!error.empty()) return std::nullopt;
  return busy;
}

std::optional<LunchRule> ParseLunchText(std::string_view text, std::string& error) {
  text = Trimmed(text);
  const std::size_t blank = text.find_first_of(" \t");
  if (blank == std::string_view::npos) {
    error = "expected a span of time and minutes, such as \"11:30-13:30 30\"";
    return std::nullopt;
  }
  LunchRule lunch;
  if (!ReadSpan(text.substr(0, blank), lunch.From, lunch.To, error)) return std::nullopt;
  std::string_view minutes = Trimmed(text.substr(blank));
  if (minutes.size() > 3 && minutes.substr(minutes.size() - 3) == "min") {
    minutes = Trimmed(minutes.substr(0, minutes.size() - 3));
  }
  const std::optional<int> value = minutes.size() <= 4 ? DigitsValue(minutes) : std::nullopt;
  if (!value) {
    error = Quoted(minutes) + " is not a whole number of minutes";
    return std::nullopt;
  }
  lunch.Minutes = *value;
  error = LunchProblem(lunch);
  if (!error.empty()) return std::nullopt;
  return lunch;
}
