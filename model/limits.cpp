/*
 * Writes a student's limits as text, and reads busy times and lunch rules from text. ParseBusyText
 * and ParseLunchText share ReadSpan for the two times, then run the checks that also serve values
 * already in hand. A check answers with an empty string when nothing is wrong; a parser returns
 * nothing and leaves the reason in `error`. Encoded times are compared as they are, since hours x
 * 100 + minutes keeps their order, but lengths go through MinutesOfDay.
 */
#include "model/limits.h"

#include <cctype>

#include "model/digits.h"

namespace {

// The casts are needed because std::isspace is undefined for a negative char. The result points
// into the caller's text and lives no longer than that.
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

constexpr std::string_view BLANKS = " \t";

// "H:MM-H:MM" at the start of `text` (blanks around the dash allowed): a start 0:00..23:59 and
// an end 0:00..24:00; `rest` gets what follows the end, without its blanks.
bool ReadSpan(std::string_view text, TimeOfDay& start, TimeOfDay& end, std::string_view& rest,
              std::string& error) {
  text = Trimmed(text);
  // Without a dash `after` stays empty, so the text is refused below as no span at all.
  const std::size_t dash = text.find('-');
  const std::string_view first = Trimmed(text.substr(0, dash));
  const std::string_view after =
      dash == std::string_view::npos ? std::string_view() : Trimmed(text.substr(dash + 1));
  // The end stops at the first blank: "11:30-13:30 30" gives "13:30" here and leaves "30" for
  // `rest`.
  const std::string_view second = after.substr(0, after.find_first_of(BLANKS));
  if (first.empty() || second.empty()) {
    error = Quoted(text) + " is not a span of time (H:MM-H:MM, such as 18:00-22:00)";
    return false;
  }
  rest = Trimmed(after.substr(second.size()));
  const std::optional<TimeOfDay> a = ParseClockText(first, false);
  if (!a) {
    error = Quoted(first) + " is not a time (H:MM, 0:00 to 23:59)";
    return false;
  }
  // 24:00 reads as 2400, so a span up to midnight still ends after it starts.
  const std::optional<TimeOfDay> b = ParseClockText(second, true);
  if (!b) {
    error = Quoted(second) + " is not a time (H:MM, 0:00 to 24:00)";
    return false;
  }
  // Stored only once both times are read; their order is left for the callers to check.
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

// One text for each limit that is set, in a fixed order; no limits give an empty list.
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

// Encoded times cannot be subtracted: 11:30 to 13:30 is 810 - 690 = 120 minutes, while 1330 - 1130
// would give 200.
int WindowMinutes(const LunchRule& lunch) {
  return MinutesOfDay(lunch.To) - MinutesOfDay(lunch.From);
}

// A span cannot pass midnight: 22:00-2:00 compares 200 with 2200 and is refused, as is one that
// ends when it starts.
std::string BusyProblem(const BusyTime& busy) {
  if (busy.Days.Empty()) return "no day is given";
  if (busy.Finish <= busy.Start) {
    return "the end " + TimeText(busy.Finish) + " is not after the start " + TimeText(busy.Start);
  }
  return {};
}

// Only a pair can conflict; a bound that is not set is no problem.
std::string HoursProblem(std::optional<TimeOfDay> not_before, std::optional<TimeOfDay> not_after) {
  if (not_before && not_after && *not_after <= *not_before) {
    return "not after " + TimeText(*not_after) + " is not later than not before " +
           TimeText(*not_before);
  }
  return {};
}

std::string LunchWindowProblem(const LunchRule& lunch) {
  if (lunch.To <= lunch.From) {
    return "the end " + TimeText(lunch.To) + " is not after the start " + TimeText(lunch.From);
  }
  return {};
}

std::string LunchMinutesRange(const LunchRule& lunch) {
  return "from 1 to " + std::to_string(WindowMinutes(lunch)) + " minutes";
}

// Takes the minutes as text, so that a number too long for an int is still shown as it was
// written.
std::string LunchMinutesMisfit(std::string_view minutes, const LunchRule& lunch) {
  return std::string(minutes) + " minutes do not fit in " + TimeText(lunch.From) + "-" +
         TimeText(lunch.To) + " (" + LunchMinutesRange(lunch) + ")";
}

// The window comes first, as the range named for misfitting minutes makes sense only when the
// window has a length.
std::string LunchProblem(const LunchRule& lunch) {
  if (std::string problem = LunchWindowProblem(lunch); !problem.empty()) return problem;
  if (lunch.Minutes < 1 || lunch.Minutes > WindowMinutes(lunch)) {
    return LunchMinutesMisfit(std::to_string(lunch.Minutes), lunch);
  }
  return {};
}

std::optional<BusyTime> ParseBusyText(std::string_view text, std::string& error) {
  text = Trimmed(text);
  const std::string expected = "expected days and a span of time, such as \"Tue 18:00-22:00\"";
  // The days are what comes before the first digit: no way of writing a day has one.
  const std::size_t digit = text.find_first_of("0123456789");
  const std::string_view days_text = Trimmed(text.substr(0, digit));
  // Days alone ("Tue") or a span alone ("18:00-22:00") get the general hint.
  if (days_text.empty() || digit == std::string_view::npos) {
    error = expected;
    return std::nullopt;
  }
  BusyTime busy;
  const std::optional<DaySet> days = ParseDaySet(days_text);
  if (!days) {
    error = Quoted(days_text) + " is not a list of days (such as Tue, Mon,Wed, MWF, TuTh)";
    return std::nullopt;
  }
  busy.Days = *days;
  std::string_view rest;
  if (!ReadSpan(text.substr(digit), busy.Start, busy.Finish, rest, error)) return std::nullopt;
  if (!rest.empty()) {
    error = "unexpected " + Quoted(rest) + " after the span of time (" + expected + ")";
    return std::nullopt;
  }
  // This also empties `error` when the busy time is accepted.
  error = BusyProblem(busy);
  if (!error.empty()) return std::nullopt;
  return busy;
}

std::optional<LunchRule> ParseLunchText(std::string_view text, std::string& error) {
  LunchRule lunch;
  std::string_view minutes;
  if (!ReadSpan(text, lunch.From, lunch.To, minutes, error)) return std::nullopt;
  if (minutes.empty()) {
    error = "expected a span of time and minutes, such as \"11:30-13:30 30\"";
    return std::nullopt;
  }
  error = LunchWindowProblem(lunch);
  if (!error.empty()) return std::nullopt;
  // "30min" and "30 min" both leave "30"; a lone "min" is kept whole and refused below as no
  // number.
  if (minutes.size() > 3 && minutes.substr(minutes.size() - 3) == "min") {
    minutes = Trimmed(minutes.substr(0, minutes.size() - 3));
  }
  // A leading minus is set aside for this test only, so "-5" is answered as minutes that do not
  // fit, not as something other than a number.
  const std::string_view digits = minutes.substr(minutes.starts_with('-') ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    error =
        Quoted(minutes) + " is not a whole number of minutes (" + LunchMinutesRange(lunch) + ")";
    return std::nullopt;
  }
  // Below 1 or past the window's length they do not fit, however many digits there are.
  const std::optional<int> value =
      digits.size() == minutes.size() ? DigitsValue(digits) : std::nullopt;
  // 0 stands for every misfit: a minus sign, no value from DigitsValue, or too many minutes. In
  // 11:30-13:30, 120 is kept and 121 becomes 0.
  lunch.Minutes = value && *value <= WindowMinutes(lunch) ? *value : 0;
  if (lunch.Minutes < 1) {
    error = LunchMinutesMisfit(minutes, lunch);
    return std::nullopt;
  }
  return lunch;
}
