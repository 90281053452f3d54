#pragma once

// The mouse pointer services, the program's only contact with the mouse driver.

void ShowPointer();  // driver function 1
void HidePointer();  // driver function 2
void GetPointerPosition(int& x, int& y);
// Position and the button bits (low three); true when a button is down.
bool ReadPointer(int& x, int& y, int& buttons);
void SetArrowPointer();  // hot spot (0, 0)
void SetTextPointer();   // I-beam, hot spot (8, 8)

// WaitPointerOrKey's answer when a key is waiting; no set of button bits is that large.
inline constexpr int POINTER_KEY_WAITING = 255;

// Shows the pointer and waits, polling without delay, for a key or a button. Returns
// POINTER_KEY_WAITING when a key is waiting (it is not read), otherwise the button bits of the
// first poll that saw a button down; for the left button alone it first waits for the release, so x
// and y end at the release position. The pointer is hidden on return.
// With `stop`, the wait also ends as soon as it returns true (something beyond the keys and the
// pointer asks for the program, such as a place chosen beside the screen): POINTER_STOPPED.
int WaitPointerOrKey(int& x, int& y, bool (*stop)() = nullptr);
inline constexpr int POINTER_STOPPED = 254;
