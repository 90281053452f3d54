#pragma once

#include <string_view>

// Helpers shared by the screens of the program flow (internal to flow/).

// Writes a dialog text: light green, default 8 x 8 font, horizontal, size 1.
void DialogText(int x, int y, std::string_view text);

// The value of the last numeric entry as a whole number within 0..max. After an entry that
// ended with Escape the value is not meaningful; it is still kept within the record's range.
int EnteredCount(int max);
