#include "fields/decimal_conversion.h"

#include <cstdlib>
#include <string>

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

int ConvertDecimal(std::string_view text, long double& value) {
  value = 0;
  const std::size_t n = text.size();
  std::size_t i = 0;
  const auto fail = [&](std::size_t at) { return static_cast<int>(at) + 1; };

  if (i < n && text[i] == '-') ++i;
  if (i >= n || !IsDigit(text[i])) return fail(i);
  while (i < n && IsDigit(text[i])) ++i;
  if (i < n && text[i] == '.') {
    ++i;
    if (i >= n || !IsDigit(text[i])) return fail(i);
    while (i < n && IsDigit(text[i])) ++i;
  }
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    if (i >= n || !IsDigit(text[i])) return fail(i);
    while (i < n && IsDigit(text[i])) ++i;
  }
  if (i < n) return fail(i);

  // The text is now known to be a plain decimal number, which strtold reads exactly as the
  // nearest long double (infinity when it is too large, a tiny value or zero when too small).
  const std::string copy(text);
  value = std::strtold(copy.c_str(), nullptr);
  return 0;
}
