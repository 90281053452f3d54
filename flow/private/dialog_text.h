#pragma once

#include <string_view>

// The dialog text of the screens of the program flow (internal to flow/).

// Writes a dialog text: light green, default 8 x 8 font, horizontal, size 1.
void DialogText(int x, int y, std::string_view text);
