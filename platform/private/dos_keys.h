#pragma once

// Internal to the platform layer: the DOS codes of the keys that give no text, for every
// window backend. A backend names the key pressed by its place on the keyboard; characters
// come from the backend's text input instead. This table covers Enter, Escape, Backspace, Tab,
// Ctrl+letter and the extended keys (which read as 0 followed by their scan code).

namespace platform {

struct DosKey {
  int Count = 0;  // 0: the key gives no code here (a character key, a modifier, ...)
  unsigned char Codes[2] = {0, 0};
};

// A key by its place on the keyboard. The keypad's twins of the navigation keys are the
// navigation keys with Keypad set (keypad 7 is Home, 8 Up, 9 PgUp, 4 Left, 6 Right, 1 End,
// 2 Down, 3 PgDn, 0 Insert, the decimal point Delete).
struct KeyPlace {
  enum class Name {
    Other,  // a character key, a modifier, ...
    Enter,
    Escape,
    Backspace,
    Tab,
    Function,  // Number: 1..12
    Letter,    // Number: 0 for A .. 25 for Z
    Home,
    Up,
    PageUp,
    Left,
    Right,
    End,
    Down,
    PageDown,
    Insert,
    Delete,
  };
  Name Key = Name::Other;
  int Number = 0;
  bool Keypad = false;
};

struct KeyModifiers {
  bool Shift = false;
  bool Ctrl = false;
  bool NumLock = false;
};

// The keypad's navigation keys count only with Num Lock off; with it on they type digits
// through text input.
DosKey MapKey(KeyPlace place, KeyModifiers modifiers);

}  // namespace platform
