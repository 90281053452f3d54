#include "screen/real_text.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int MAX_DECIMALS = 18;
constexpr int MAX_WIDTH = 255;

// Fractional digits that hold every long double worth rounding exactly: a value of at least
// 2^-64 has no bits below 2^-127, so its decimal expansion ends within 127 places, and a
// smaller one rounds to zero at 18 decimals whatever its later digits are.
constexpr int EXACT_FRACTION_DIGITS = 130;

// Significant digits of the default notation.
constexpr int DEFAULT_DIGITS = 15;

// printf into a std::string, for the long double conversions.
std::string Print(const char* format, int precision, long double value) {
  const int size = std::snprintf(nullptr, 0, format, precision, value);
  std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
  std::snprintf(buffer.data(), buffer.size(), format, precision, value);
  return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// Adds one to the decimal digit string at its last digit, carrying leftwards; skips the point.
// Returns false when the carry runs off the front (all nines).
bool Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return true;
    }
    digits[i] = '0';
  }
  return false;
}

// Rounds the exact expansion `exact` ("123.4567...") at `decimals` places, halves away from
// zero (the expansion is of the magnitude, so "up" is away from zero).
std::string RoundFixed(const std::string& exact, int decimals) {
  const std::size_t point = exact.find('.');
  const std::size_t keep = decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point;
  std::string kept = exact.substr(0, keep);
  const std::size_t next = point + 1 + static_cast<std::size_t>(decimals);
  if (next < exact.size() && exact[next] >= '5') {
    if (!Increment(kept)) kept.insert(kept.begin(), '1');
  }
  return kept;
}

// " d.ddddddddddddddE+dddd": a blank or a minus, 15 significant digits, a four-digit exponent.
std::string DefaultNotation(long double value) {
  const bool negative = std::signbit(value) && value != 0;
  const long double magnitude = std::fabs(value);
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return std::string(negative ? "-" : " ") + "INF";

  // Enough digits past the fifteenth to see which way a half goes.
  std::string text = Print("%.*Le", 40, magnitude);
  const std::size_t e = text.find('e');
  int exponent = std::stoi(text.substr(e + 1));
  std::string mantissa = RoundFixed(text.substr(0, e), DEFAULT_DIGITS - 1);
  if (mantissa.size() > static_cast<std::size_t>(DEFAULT_DIGITS + 1)) {
    // 9.99...95 rounded up to 10.00...: one more power of ten.
    mantissa = "1." + std::string(DEFAULT_DIGITS - 1, '0');
    ++exponent;
  }
  char exponent_text[16];
  std::snprintf(exponent_text, sizeof exponent_text, "E%c%04d", exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  return std::string(negative ? "-" : " ") + mantissa + exponent_text;
}

}  // namespace

std::string RealText(long double value, int width, int decimals) {
  if (width == 0) return DefaultNotation(value);
  if (width > MAX_WIDTH) width = MAX_WIDTH;
  if (decimals < 0) decimals = 0;
  if (decimals > MAX_DECIMALS) decimals = MAX_DECIMALS;

  std::string text;
  if (value < 0) text = "-";
  if (std::isnan(value)) {
    text += "NAN";
  } else if (std::isinf(value)) {
    text += "INF";
  } else {
    text += RoundFixed(Print("%.*Lf", EXACT_FRACTION_DIGITS, std::fabs(value)), decimals);
  }
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}
