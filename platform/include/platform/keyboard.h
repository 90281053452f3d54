#pragma once

// The keyboard: a queue of DOS key codes. Text arrives as Latin-1 codes; Enter 13, Escape 27,
// Backspace 8, Tab 9, Ctrl+letter 1..26. An extended key reads as 0 followed by its scan code:
// F1..F10 59..68, F11 133, F12 134, Home 71, Up 72, PgUp 73, Left 75, Right 77, End 79,
// Down 80, PgDn 81, Insert 82, Delete 83, Shift+Tab 15.

// True when a code is waiting. Never waits; polling in a loop is cheap (see platform/README).
bool KeyPressed();

// Takes the next code, waiting for one if none is there.
unsigned char ReadKey();

// Typed characters that the program cannot use (outside Latin-1) are left out of the queue:
// true once after such a character came, for the screen that takes typed text to say so.
bool TakeTextLeftOut();

// Codes of the plain keys that the program acts on, as ReadKey gives them; a field's or a
// list's LastKey keeps the same codes (Enter and Escape end entries and lists, and callers test
// LastKey against ESCAPE to learn that the user cancelled).
namespace Key {
inline constexpr unsigned char BACKSPACE = 8;    // takes back a character in fields and forms
inline constexpr unsigned char TAB = 9;          // the next cell of an entry form
inline constexpr unsigned char CTRL_ENTER = 10;  // Ctrl+J: confirms an entry form, as F10 does
inline constexpr unsigned char ENTER = 13;       // ends an entry or a list; "go on" of the checks
inline constexpr unsigned char ESCAPE = 27;      // cancels; the LastKey of a cancelled entry
inline constexpr unsigned char SPACE = 32;       // the first printable code
inline constexpr unsigned char CTRL_BACKSPACE = 127;  // never typed into a form's cell
}  // namespace Key

// Scan codes of the extended keys, for readers of ReadKey's second code.
namespace ScanCode {
inline constexpr int SHIFT_TAB = 15;
inline constexpr int F1 = 59;
inline constexpr int F10 = 68;
inline constexpr int HOME = 71;
inline constexpr int UP = 72;
inline constexpr int PAGE_UP = 73;
inline constexpr int LEFT = 75;
inline constexpr int RIGHT = 77;
inline constexpr int END = 79;
inline constexpr int DOWN = 80;
inline constexpr int PAGE_DOWN = 81;
inline constexpr int INSERT = 82;
inline constexpr int DELETE = 83;
inline constexpr int F11 = 133;
inline constexpr int F12 = 134;
}  // namespace ScanCode
