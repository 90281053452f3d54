// The keyboard, mouse driver, clock and speaker calls: thin layers over the current backend
// with the rules that are the same on every backend (the key queue, the pointer counter).

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "private/backend_state.h"
#include "private/picture.h"

using platform::CurrentBackend;
using platform::KeyQueue;
using platform::ThePointer;

// Polling comes first because that is when a backend may put new codes into the queue. An extended
// key counts as two codes, so this stays true between its 0 and its scan code.
bool KeyPressed() {
  CurrentBackend().PollKeyboard();
  return !KeyQueue().empty();
}

unsigned char ReadKey() {
  // WaitForKey returns only with a code queued, so front() below is valid. F1 takes two calls: the
  // first gives 0, the second 59.
  if (KeyQueue().empty()) CurrentBackend().WaitForKey();
  const unsigned char code = KeyQueue().front();
  KeyQueue().pop_front();
  return code;
}

bool MousePresent() {
  return ThePointer().Present;
}

void MouseShowPointer() {
  platform::Pointer& pointer = ThePointer();
  // Surplus shows are lost at 0 while hides add up: from 0, two hides give -2 and need two shows.
  if (!pointer.Present || pointer.Counter >= 0) return;
  ++pointer.Counter;
  if (pointer.Counter == 0) ++platform::ThePicture().Version;
}

void MouseHidePointer() {
  platform::Pointer& pointer = ThePointer();
  if (!pointer.Present) return;
  // Only the step from 0 to -1 changes what is seen, so the test precedes the decrement.
  if (pointer.Counter == 0) ++platform::ThePicture().Version;
  --pointer.Counter;
}

void MouseGetState(int& x, int& y, int& buttons) {
  platform::Pointer& pointer = ThePointer();
  if (!pointer.Present) {
    // x and y keep the caller's values here.
    buttons = 0;
    return;
  }
  CurrentBackend().PollMouse();
  x = pointer.X;
  y = pointer.Y;
  buttons = pointer.Buttons & 7;
}

void MouseSetShape(const PointerShape& shape) {
  platform::Pointer& pointer = ThePointer();
  if (!pointer.Present) return;
  pointer.Shape = shape;
  ++platform::ThePicture().Version;
}

int MouseCounter() {
  return ThePointer().Counter;
}

bool ClockIsVirtual() {
  return CurrentBackend().ClockIsVirtual();
}

void GetTime(int& hour, int& minute, int& second, int& hundredths) {
  CurrentBackend().GetTime(hour, minute, second, hundredths);
}

void Delay(int ms) {
  // Zero and negative delays never reach the backend, so they move no clock.
  if (ms > 0) CurrentBackend().Delay(ms);
}

void Sound(int hz) {
  CurrentBackend().Sound(hz > 0 ? hz : 0);
}
void NoSound() {
  CurrentBackend().Sound(0);
}
