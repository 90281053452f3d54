#pragma once

#include <optional>
#include <string_view>

// The value of a text of one to nine decimal digits and nothing else (no sign, no blanks), or
// nothing: what the program's hand-typed and stored numbers (times, dates, counts) are read by.
inline std::optional<int> DigitsValue(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}
