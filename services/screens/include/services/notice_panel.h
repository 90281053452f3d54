#pragma once

#include <string>
#include <string_view>
#include <vector>

// A message panel for the services module's longer texts, in the manner of ShowMessage: the
// panel rises from the message area (50, 400)-(600, 430) by one line per extra line, the
// text is wrapped at 66 characters, and "Press ESC." ends the last line. A text of more than
// 20 lines shows its first 19 and "..." where it is cut. It waits for Escape,
// dropping every other key, and then puts back what the panel covered. The pointer is left
// as it was found.

enum class NoticeKind {
  Problem,  // light red, with the 400 Hz beep of the program's messages
  Report,   // light green, silent: something that worked
};

void ShowNotice(std::string_view text, NoticeKind kind = NoticeKind::Problem);

// The lines ShowNotice draws for `text`, "Press ESC." included.
std::vector<std::string> NoticeLines(std::string_view text);
