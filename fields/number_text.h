#pragma once

#include <string>

// The program's one integer-to-text routine: `value` in decimal, at least `width` characters
// (0: no minimum). A nonzero value is padded with blanks in front; zero is filled out with
// zeros ("00" for width 2). Callers keep width at 10 or less; the result never holds more
// than 10 characters.
std::string NumberText(int value, int width);
