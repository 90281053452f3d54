#pragma once

#include <cstdint>
#include <string_view>

// The subject and course choosers of the edit actions. Both return a 0-based index, or -1 when
// the user pressed Escape or there was nothing to choose (after a short notice).

std::int16_t ChooseSubject(std::string_view prompt);

// `subject` is 1-based. Up to 21 courses stand in two columns (1..10 at x 70, 11..21 at x 340).
// A subject with more courses is shown in two pages of 20, each with a last item that turns to
// the other page, so that every course can be reached with the keyboard and the mouse.
std::int16_t ChooseCourse(std::uint8_t subject, std::string_view prompt);

// A chooser's screen with its prompt and without its list: what a message about the choice
// stands over.
void DrawChooserPrompt(std::string_view prompt);
