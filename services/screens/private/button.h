#pragma once

#include <string>

// The buttons of the editors and the file dialogs ("Done", "Cancel", "Load", "Save"): a blue
// box as wide as ten characters with its text centred, bevelled like the program's panels.

inline constexpr int BUTTON_WIDTH = 87, BUTTON_HEIGHT = 14;
// The label of every button that leaves without a change.
inline constexpr const char* CANCEL_TEXT = "Cancel";

enum class ButtonLook {
  Raised,   // light top and left edges, black bottom and right ones, yellow text
  Focused,  // raised, lighter, with white edges and text: the keyboard is on it
  Pressed,  // sunken: the edges swapped and the text a pixel down and right
};

// The button with its top-left corner at (x, y), BUTTON_WIDTH x BUTTON_HEIGHT; the right and
// bottom edges are x + BUTTON_WIDTH and y + BUTTON_HEIGHT.
void DrawButton(int x, int y, const std::string& text, ButtonLook look = ButtonLook::Raised);

// True when (px, py) is on the button at (x, y).
bool OnButton(int x, int y, int px, int py);

// Follows a press of the left button that began on the button at (x, y) until the button comes
// up: the button is drawn pressed while the pointer is on it and in `rest` while it is not,
// and in `rest` at the end. True when the button came up on it: the press counts.
bool FollowButtonPress(int x, int y, const std::string& text, ButtonLook rest = ButtonLook::Raised);
