#pragma once

#include <string_view>

// Converts a whole text as a decimal real number: an optional leading minus sign, digits, an
// optional decimal point followed by digits, and an optional exponent (E or e, an optional
// sign, digits). Returns 0 when every character was used, with the number in `value`;
// otherwise the 1-based position of the first character that does not fit (one past the end
// when the text stops too early), with `value` 0. Blanks, a leading plus sign, letters, and
// the words and prefixes other readers accept (inf, nan, 0x) never fit. A number too large
// for long double comes out as plus or minus infinity.
int ConvertDecimal(std::string_view text, long double& value);
