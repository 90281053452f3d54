#pragma once

#include <string_view>

// Helpers shared by the screens of the program flow (internal to flow/).

// Writes a dialog text: light green, default 8 x 8 font, horizontal, size 1.
void DialogText(int x, int y, std::string_view text);

// The value of the last numeric entry as a whole number within 0..max. After an entry that
// ended with Escape the value is not meaningful; it is still kept within the record's range.
int EnteredCount(int max);

// Shows one line in the message panel near the bottom of the screen, beeps and waits for
// Escape, then puts back what the panel covered: the same look and handling as the numbered
// messages, for the program's own notices.
void ShowNoticeLine(std::string_view line);
