#pragma once

#include <string>

// The program's one integer-to-text routine: `value` in decimal, at least `width` characters
// (0: no minimum). A nonzero value is padded with blanks in front; zero is filled out with
// zeros ("00" for width 2). Callers pass 16-bit values and keep width at 10 or less (a larger
// width counts as 10), so the result holds at most 10 characters; a wider value is written
// in full rather than cut.
std::string NumberText(int value, int width);
