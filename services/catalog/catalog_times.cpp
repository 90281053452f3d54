#include "services/catalog_times.h"

#include <algorithm>
#include <string>

#include "private/catalog_text.h"
#include "services/time_text.h"

namespace {

constexpr int MIDNIGHT_END = 2400;
constexpr int MINUTES_AN_HOUR = 60;
constexpr int MINUTES_A_DAY = MinutesOfDay(MIDNIGHT_END);

// Lower case, without blanks and full stops: "9:00 a.m." is "9:00am".
std::string Compact(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '.') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

enum class Half { None, Am, Pm };

// One time as written, before the halves of the day are settled.
struct ReadTime {
  bool Valid = false;
  Half Suffix = Half::None;
  int Hour = 0;    // 0..24 without a suffix, 1..12 with one
  int Minute = 0;  // 0..59
};

// A time as databases and spreadsheets also write it, made plain: a date before it taken off
// ("1899-12-30 09:00:00", "12/30/1899 9:00 AM": a time column saved with its day), full stops
// between hours, minutes and seconds made colons ("09.00.00"), and seconds' fractions that are
// none taken off ("9:00:00.000000AM"). Anything else is left as it is.
std::string Plainer(std::string_view text) {
  std::string t(text);
  const std::size_t blank = t.find(' ');
  if (blank != std::string::npos) {
    const std::string_view first = std::string_view(t).substr(0, blank);
    int separators = 0;
    bool date = first.size() >= 6;
    for (const char c : first) {
      if (c == '-' || c == '/') {
        ++separators;
      } else if (!IsAsciiDigit(c)) {
        date = false;
      }
    }
    if (date && separators == 2) t.erase(0, t.find_first_not_of(' ', blank));
  }
  // Digits and full stops only up to the first letter or blank: "09.00.00" is 09:00:00.
  const std::size_t digits_end = t.find_first_not_of("0123456789.");
  const std::string_view digits = std::string_view(t).substr(0, digits_end);
  if (std::count(digits.begin(), digits.end(), '.') >= 2) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
      if (t[i] == '.') t[i] = ':';
    }
  }
  // "9:00:00.000000": the fraction after the seconds, of zeros only, is none.
  const std::size_t first_colon = t.find(':');
  const std::size_t second_colon =
      first_colon == std::string::npos ? std::string::npos : t.find(':', first_colon + 1);
  if (second_colon != std::string::npos) {
    const std::size_t fraction = second_colon + 3;
    if (fraction < t.size() && (t[fraction] == '.' || t[fraction] == ':')) {
      std::size_t after = fraction + 1;
      while (after < t.size() && t[after] == '0') ++after;
      if (after > fraction + 1 && (after == t.size() || !IsAsciiDigit(t[after]))) {
        t.erase(fraction, after - fraction);
      }
    }
  }
  return t;
}

ReadTime ReadOne(std::string_view text, bool end) {
  std::string t = Compact(Plainer(text));
  ReadTime read;
  if (t == "noon" || t == "12noon" || t == "12:00noon") return {true, Half::Pm, 12, 0};
  if (t == "midnight" || t == "12midnight" || t == "12:00midnight") return {true, Half::Am, 12, 0};
  for (const auto& [suffix, half] : {std::pair{"am", Half::Am}, std::pair{"pm", Half::Pm},
                                     std::pair{"a", Half::Am}, std::pair{"p", Half::Pm}}) {
    const std::string_view s(suffix);
    if (t.size() > s.size() && t.ends_with(s)) {
      t.resize(t.size() - s.size());
      read.Suffix = half;
      break;
    }
  }
  // Seconds, as spreadsheets and databases write times ("9:00:00 AM", "13:30:00"), must be
  // none.
  if (const std::size_t first = t.find(':'); first != std::string::npos) {
    const std::size_t second = t.find(':', first + 1);
    if (second != std::string::npos) {
      if (t.substr(second) != ":00") return {};
      t.resize(second);
    }
  }
  // The digits are read as the course editor reads a typed time; ".00" was taken off with
  // the full stops, so "9.00" reads as "900".
  const ParsedTime parsed = ParseTimeText(t, end && read.Suffix == Half::None);
  if (parsed.Kind != TimeEntry::Valid) return {};
  read.Hour = parsed.Time / 100;
  read.Minute = parsed.Time % 100;
  if (read.Suffix != Half::None && (read.Hour < 1 || read.Hour > 12)) return {};
  read.Valid = true;
  return read;
}

// The encoded time of a 12-hour reading in the given half; 12 AM is midnight, the day's
// start, or its end when `end`.
int InHalf(const ReadTime& read, Half half, bool end) {
  int hour = read.Hour % 12;
  if (half == Half::Pm) hour += 12;
  const int time = hour * 100 + read.Minute;
  return end && time == 0 ? MIDNIGHT_END : time;
}

int Plain(const ReadTime& read) {
  return read.Hour * 100 + read.Minute;
}

}  // namespace

std::optional<DaySet> ReadDayMask(std::string_view text) {
  constexpr int WEEK = 7, WORK_WEEK = 5;
  if (text.size() != WEEK && text.size() != WORK_WEEK) return std::nullopt;
  // Each place's letters: the day's own, and the one a week of one letter a day may use.
  static constexpr const char* LETTERS[WEEK] = {"M", "T", "W", "RT", "F", "S", "US"};
  DaySet days;
  bool absent = false;
  for (std::size_t d = 0; d < text.size(); ++d) {
    const char c = text[d];
    if (c == '-' || c == '.' || c == '_') {
      absent = true;
      continue;
    }
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (std::string_view(LETTERS[d]).find(upper) == std::string_view::npos) return std::nullopt;
    days.Add(static_cast<int>(d));
  }
  if (!absent || days.Empty()) return std::nullopt;
  return days;
}

bool MeansNoTime(std::string_view text) {
  std::string key;
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
    if (c >= 'A' && c <= 'Z') key += static_cast<char>(c - 'A' + 'a');
  }
  static constexpr const char* WORDS[] = {"",
                                          "tba",
                                          "tbd",
                                          "tbc",
                                          "tobeannounced",
                                          "tobearranged",
                                          "arr",
                                          "arranged",
                                          "byarrangement",
                                          "online",
                                          "async",
                                          "asynchronous",
                                          "web",
                                          "internet",
                                          "remote",
                                          "distance",
                                          "none",
                                          "na",
                                          "selfpaced",
                                          "independentstudy"};
  for (const char* word : WORDS) {
    if (key == word) return true;
  }
  return false;
}

std::optional<ClassTimes> ParseClassTimes(std::string_view start, std::string_view end,
                                          int& which) {
  const ReadTime a = ReadOne(start, false), b = ReadOne(end, true);
  if (!a.Valid) {
    which = 0;
    return std::nullopt;
  }
  if (!b.Valid) {
    which = 1;
    return std::nullopt;
  }
  int from = 0, to = 0;
  if (a.Suffix != Half::None && b.Suffix != Half::None) {
    from = InHalf(a, a.Suffix, false);
    to = InHalf(b, b.Suffix, true);
  } else if (b.Suffix != Half::None && a.Hour >= 1 && a.Hour <= 12) {
    to = InHalf(b, b.Suffix, true);
    from = InHalf(a, b.Suffix, false);
    if (from >= to) from = InHalf(a, b.Suffix == Half::Am ? Half::Pm : Half::Am, false);
  } else if (a.Suffix != Half::None && b.Hour >= 1 && b.Hour <= 12) {
    from = InHalf(a, a.Suffix, false);
    to = InHalf(b, a.Suffix, true);
    if (to <= from) to = InHalf(b, a.Suffix == Half::Am ? Half::Pm : Half::Am, true);
  } else {
    from = a.Suffix != Half::None ? InHalf(a, a.Suffix, false) : Plain(a);
    to = b.Suffix != Half::None ? InHalf(b, b.Suffix, true) : Plain(b);
  }
  if (to <= from) {
    which = 2;
    return std::nullopt;
  }
  return ClassTimes{static_cast<TimeOfDay>(from), static_cast<TimeOfDay>(to),
                    a.Suffix != Half::None || b.Suffix != Half::None};
}

std::optional<ClassTimes> ParseClassTimeRange(std::string_view text, int& which) {
  // The dash between the two times: a hyphen, an en dash, an em dash, or the word "to".
  static constexpr std::string_view DASHES[] = {"\xE2\x80\x93", "\xE2\x80\x94", "-",
                                                " to ",         " TO ",         " To "};
  for (const std::string_view dash : DASHES) {
    const std::size_t at = text.find(dash);
    if (at == std::string_view::npos) continue;
    return ParseClassTimes(text.substr(0, at), text.substr(at + dash.size()), which);
  }
  which = 3;
  return std::nullopt;
}

std::optional<int> ParseClassLength(std::string_view text, LengthUnit unit) {
  constexpr int LARGEST_HOURS = 15;
  std::string t;
  for (const char c : text) {
    if (c == ' ') continue;
    t += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  // "1:30", "01:30:00", "1h30", "1h30m": hours and minutes.
  for (const std::string_view mark : {":", "h"}) {
    const std::size_t at = t.find(mark);
    if (at == std::string::npos || at == 0) continue;
    std::string rest = t.substr(at + 1);
    if (rest.ends_with(":00")) rest.resize(rest.size() - 3);
    if (rest.ends_with("min")) rest.resize(rest.size() - 3);
    if (rest.ends_with("m")) rest.pop_back();
    // "2h", "2 hrs": a number and its unit, below.
    if (mark == "h" && (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos))
      break;
    const std::string hours = t.substr(0, at);
    if (hours.find_first_not_of("0123456789") != std::string::npos || hours.size() > 2 ||
        rest.size() != 2 || rest.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    const int minutes = std::stoi(hours) * MINUTES_AN_HOUR + std::stoi(rest);
    if (std::stoi(rest) >= MINUTES_AN_HOUR || minutes == 0) return std::nullopt;
    return minutes;
  }
  // A number and its unit.
  const std::size_t number_end = t.find_first_not_of("0123456789.");
  const std::string number = t.substr(0, number_end);
  const std::string suffix = number_end == std::string::npos ? "" : t.substr(number_end);
  if (number.empty() || number.size() > 6 || std::count(number.begin(), number.end(), '.') > 1 ||
      number == ".") {
    return std::nullopt;
  }
  // The number as a fraction (not std::stod, which reads by the locale): "1.5" is 15 / 10.
  long numerator = 0, denominator = 1;
  bool point = false;
  for (const char c : number) {
    if (c == '.') {
      point = true;
      continue;
    }
    numerator = numerator * 10 + (c - '0');
    if (point) denominator *= 10;
  }
  const bool under_largest_hours = numerator < LARGEST_HOURS * denominator;
  bool hours = false;
  if (suffix == "h" || suffix == "hr" || suffix == "hrs" || suffix == "hour" || suffix == "hours") {
    hours = true;
  } else if (suffix == "m" || suffix == "min" || suffix == "mins" || suffix == "minute" ||
             suffix == "minutes") {
    hours = false;
  } else if (suffix.empty()) {
    hours = unit == LengthUnit::Hours || (unit == LengthUnit::Either && under_largest_hours);
  } else {
    return std::nullopt;
  }
  if (hours) numerator *= MINUTES_AN_HOUR;
  // Whole minutes only, and a length a day can hold.
  if (numerator % denominator != 0) return std::nullopt;
  const long minutes = numerator / denominator;
  if (minutes < 1 || minutes > MINUTES_A_DAY) return std::nullopt;
  return static_cast<int>(minutes);
}

std::optional<ClassTimes> ParseClassStartAndLength(std::string_view start, std::string_view length,
                                                   LengthUnit unit, int& which) {
  const ReadTime a = ReadOne(start, false);
  if (!a.Valid) {
    which = 0;
    return std::nullopt;
  }
  const std::optional<int> minutes = ParseClassLength(length, unit);
  if (!minutes) {
    which = 1;
    return std::nullopt;
  }
  const int from = a.Suffix != Half::None ? InHalf(a, a.Suffix, false) : Plain(a);
  const int end = MinutesOfDay(static_cast<TimeOfDay>(from)) + *minutes;
  if (end > MINUTES_A_DAY) {
    which = 2;
    return std::nullopt;
  }
  const int to = end / MINUTES_AN_HOUR * 100 + end % MINUTES_AN_HOUR;
  return ClassTimes{static_cast<TimeOfDay>(from), static_cast<TimeOfDay>(to),
                    a.Suffix != Half::None};
}
