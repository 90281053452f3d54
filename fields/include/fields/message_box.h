#pragma once

#include <cstdint>
#include <string_view>

// Codes of ShowMessage. 1..3 are raised by the numeric entry, 4, 5 and 7 by the edit
// operations of the change menu, 6 and 8 are left to the services module.
inline constexpr std::uint8_t MSG_NO_REALS = 1;       // "No real numbers allowed. Press ESC."
inline constexpr std::uint8_t MSG_TOO_SMALL = 2;      // "No less than <MessageLimit>. Press ESC."
inline constexpr std::uint8_t MSG_TOO_LARGE = 3;      // "No more than <MessageLimit>. Press ESC."
inline constexpr std::uint8_t MSG_SUBJECTS_FULL = 4;  // "No more subjects can be opened. ..."
inline constexpr std::uint8_t MSG_COURSES_FULL = 5;   // "No more courses can be opened. ..."
inline constexpr std::uint8_t MSG_NO_FILE = 6;        // "File does not exist. Press ESC."
inline constexpr std::uint8_t MSG_CODE_IN_USE = 7;    // "This code is already in use. ..."
inline constexpr std::uint8_t MSG_NEW_PAGE = 8;       // "Insert new page and press ESC."

// The bound that codes 2 and 3 show (rounded to a whole number). Only EditNumber writes it.
extern long double MessageLimit;

// Shows message `code` in a panel from (50, 400) to (600, 430), beeps and waits for Escape,
// dropping every other key; then puts back what the panel covered. Other codes show an empty
// panel. Does not touch the mouse pointer. Over a screen at rest (screen/at_rest.h) the panel
// stands over that screen at rest, and the whole screen is put back.
void ShowMessage(std::uint8_t code);

// Shows one line of our own in the same panel, with the same beep and the same wait for
// Escape, and restores the area afterwards: for messages outside the numbered table.
void ShowMessageLine(std::string_view line);

// When typed text held characters the program cannot use (outside Latin-1: the platform left
// them out), says so in that panel, once; for the screens that take typed text, as they wait.
// True when it did: the panel leaves the drawing colour and text style its own.
bool SayTextLeftOut();

// Asks `question` in a small panel at the top right with " Yes" above " No" (No preselected;
// Escape is ignored). Returns 0 for Yes, 1 for No. The panel area is left black and the
// pointer hidden; over a screen at rest (screen/at_rest.h) the whole screen is put back instead.
std::uint8_t AskYesNo(std::string_view question);
