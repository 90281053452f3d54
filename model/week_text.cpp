#include "model/week_text.h"

#include <bit>
#include <cctype>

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

}  // namespace

int DaySet::Count() const {
  return std::popcount(Bits);
}

std::optional<DaySet> ParseDaySet(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  DaySet days;
  std::size_t at = 0;
  int previous = -1;  // the day read last
  while (at < lower.size()) {
    if (IsDaySeparator(lower[at])) {
      ++at;
      continue;
    }
    int day = 0;
    const std::size_t length = DayAt(std::string_view(lower).substr(at), day);
    if (length == 0) return std::nullopt;
    // Days listed in the week's order by one letter each ("MTWTF", "M T W T F S S"): a T after
    // Tuesday or Wednesday is Thursday, an S after Saturday is Sunday.
    if (length == 1 && day == 1 && (previous == 1 || previous == 2)) day = 3;
    if (length == 1 && day == 5 && previous == 5) day = 6;
    days.Add(day);
    previous = day;
    at += length;
  }
  if (days.Empty()) return std::nullopt;
  return days;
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
