#pragma once

#include <string>

// A real number as display text. Width not 0: fixed notation with `decimals` digits after the
// point (at most 18), rounded half away from zero, padded with blanks in front to `width`.
// Width 0: the 23-character default real notation (" 1.23450000000000E+0004").
std::string RealText(long double value, int width, int decimals);
