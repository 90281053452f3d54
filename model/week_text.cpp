#include "model/week_text.h"

#include <bit>
#include <cctype>
#include <string>
#include <vector>

#include "model/digits.h"

namespace {

// Every way a day may be written, longest first within a day so that a run of names reads the
// longest that fits; the table is searched longest name first across all days.
struct DayName {
  const char* Text;
  int Day;
};
// The plurals of the full names come first: "Tuesdays" is Tuesday, not Tuesday and Saturday.
constexpr DayName DAY_FORMS[] = {
    {"wednesdays", 2}, {"thursdays", 3}, {"saturdays", 5}, {"tuesdays", 1}, {"mondays", 0},
    {"fridays", 4},    {"sundays", 6},   {"wednesday", 2}, {"thursday", 3}, {"saturday", 5},
    {"tuesday", 1},    {"monday", 0},    {"friday", 4},    {"sunday", 6},   {"thurs", 3},
    {"tues", 1},       {"thur", 3},      {"weds", 2},      {"mon", 0},      {"tue", 1},
    {"wed", 2},        {"thu", 3},       {"fri", 4},       {"sat", 5},      {"sun", 6},
    {"mo", 0},         {"tu", 1},        {"we", 2},        {"th", 3},       {"fr", 4},
    {"sa", 5},         {"su", 6},        {"m", 0},         {"t", 1},        {"w", 2},
    {"r", 3},          {"f", 4},         {"s", 5},         {"u", 6}};

bool IsDaySeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '/' || c == ';' || c == '&' || c == '+' ||
         c == '.';
}

// The form of a day that starts `text` (lower case), longest first; its length, or 0.
std::size_t DayAt(std::string_view text, int& day) {
  for (const DayName& form : DAY_FORMS) {
    const std::string_view name(form.Text);
    if (text.substr(0, name.size()) == name) {
      day = form.Day;
      return name.size();
    }
  }
  return 0;
}

// The day of a one-letter name (lower case), or -1.
int OneLetterDay(char c) {
  int day = -1;
  return DayAt(std::string_view(&c, 1), day) == 1 ? day : -1;
}

// Days listed in the week's order by one letter each ("MTWTF", "M T W T F S S") may write
// Thursday as T and Sunday as S: a T after Tuesday or Wednesday is Thursday, an S after
// Saturday is Sunday.
int InWeekOrder(int day, std::size_t length, int previous) {
  if (length == 1 && day == 1 && (previous == 1 || previous == 2)) return 3;
  if (length == 1 && day == 5 && previous == 5) return 6;
  return day;
}

// Whether a run writes a two-letter name by its case, a capital and a small letter ("Tu",
// "Su"), which no list of one letter a day does.
bool WritesTwoLetterName(std::string_view run) {
  for (std::size_t i = 0; i + 1 < run.size(); ++i) {
    const auto first = static_cast<unsigned char>(run[i]),
               second = static_cast<unsigned char>(run[i + 1]);
    if (!std::isupper(first) || !std::islower(second)) continue;
    const char pair[] = {static_cast<char>(std::tolower(first)), static_cast<char>(second)};
    int day = 0;
    if (DayAt(std::string_view(pair, 2), day) == 2) return true;
  }
  return false;
}

// The days of a run of letters between separators and dashes, in the order written; nothing
// when it is not days. `previous` is the day read last, before the run and after it.
std::optional<std::vector<int>> RunDays(std::string_view run, int& previous) {
  std::string lower;
  for (const char c : run) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<int> days;
  // Three letters or more that are all one-letter days in the week's order are read so, one
  // letter a day: "MTWRFSU" ends in Saturday and Sunday, not in "Su".
  if (lower.size() >= 3 && !WritesTwoLetterName(run)) {
    int last = previous;
    for (const char c : lower) {
      const int letter = OneLetterDay(c);
      if (letter < 0) break;
      const int day = InWeekOrder(letter, 1, last);
      if (!days.empty() && day <= days.back()) break;
      days.push_back(day);
      last = day;
    }
    if (days.size() == lower.size()) {
      previous = last;
      return days;
    }
    days.clear();
  }
  // Else the longest name that fits first. A name's own letters never start another day: a
  // small letter after a name of two letters or more ("Tuu", "Satu", "Mons") is a slip, not
  // Sunday or Saturday; a day after a name starts with a capital ("ThF", "SaSu").
  std::size_t last_length = 0;
  for (std::size_t at = 0; at < lower.size();) {
    int day = 0;
    const std::size_t length = DayAt(std::string_view(lower).substr(at), day);
    if (length == 0) return std::nullopt;
    if (length == 1 && last_length > 1 && std::islower(static_cast<unsigned char>(run[at])))
      return std::nullopt;
    last_length = length;
    day = InWeekOrder(day, length, previous);
    days.push_back(day);
    previous = day;
    at += length;
  }
  return days;
}

// The text as runs of letters and dashes, separators left out: "Mon - Wed, F" is "Mon", "-",
// "Wed", "F".
std::vector<std::string_view> DayTokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (std::size_t at = 0; at < text.size();) {
    if (IsDaySeparator(text[at])) {
      ++at;
    } else if (text[at] == '-') {
      tokens.push_back(text.substr(at++, 1));
    } else {
      std::size_t end = at;
      while (end < text.size() && !IsDaySeparator(text[end]) && text[end] != '-') ++end;
      tokens.push_back(text.substr(at, end - at));
      at = end;
    }
  }
  return tokens;
}

}  // namespace

int DaySet::Count() const {
  return std::popcount(Bits);
}

std::optional<DayListReading> ReadDayList(std::string_view text) {
  const std::vector<std::string_view> tokens = DayTokens(text);
  DayListReading reading;
  int previous = -1;  // the day read last
  for (std::size_t at = 0; at < tokens.size();) {
    // A chain: runs joined by dashes.
    std::vector<std::vector<int>> chain;
    for (;;) {
      if (tokens[at] == "-") return std::nullopt;  // a dash with no day before it
      std::optional<std::vector<int>> days = RunDays(tokens[at], previous);
      if (!days) return std::nullopt;
      chain.push_back(std::move(*days));
      ++at;
      if (at == tokens.size() || tokens[at] != "-") break;
      if (++at == tokens.size()) return std::nullopt;  // a dash with no day after it
    }
    if (chain.size() == 1) {
      for (const int day : chain[0]) reading.Days.Add(day);
      continue;
    }
    // Joined by dashes, each is one day: two are a range, more a list ("M-W-F").
    for (const std::vector<int>& days : chain) {
      if (days.size() != 1) return std::nullopt;
    }
    if (chain.size() == 2) {
      const int first = chain[0][0], last = chain[1][0];
      if (last <= first) return std::nullopt;
      for (int day = first; day <= last; ++day) reading.Days.Add(day);
      if (last > first + 1) reading.Range = true;
    } else {
      for (const std::vector<int>& days : chain) reading.Days.Add(days[0]);
    }
  }
  if (reading.Days.Empty()) return std::nullopt;
  return reading;
}

std::optional<DaySet> ParseDaySet(std::string_view text) {
  const std::optional<DayListReading> reading = ReadDayList(text);
  if (!reading) return std::nullopt;
  return reading->Days;
}

std::string DaySetText(DaySet days) {
  std::string text;
  for (int d = 0; d < WEEKDAY_COUNT; ++d) {
    if (!days.Has(d)) continue;
    if (!text.empty()) text += ',';
    text += SLOT_NAMES[d];
  }
  return text;
}

std::optional<TimeOfDay> ParseClockText(std::string_view text, bool allow_midnight_end) {
  const std::size_t colon = text.find(':');
  if (colon != 1 && colon != 2) return std::nullopt;
  if (text.size() != colon + 3) return std::nullopt;
  const std::optional<int> h = DigitsValue(text.substr(0, colon)),
                           m = DigitsValue(text.substr(colon + 1));
  if (!h || !m || *m > 59) return std::nullopt;
  if (*h > 24 || (*h == 24 && (!allow_midnight_end || *m != 0))) return std::nullopt;
  return static_cast<TimeOfDay>(*h * 100 + *m);
}
