#include "screen/pointer.h"

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

// The arrow, pointing up and left: white outline, black inside, a short tail below. Set by
// SetArrowPointer whenever the pointer leaves a text field's input line.
constexpr PointerShape ARROW_POINTER = {
    0,
    0,
    {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x01FF, 0x01FF, 0x30FF,
     0x70FF, 0xF87F, 0xF87F, 0xFC7F},
    {0xC000, 0xE000, 0xB000, 0x9800, 0x8C00, 0x8600, 0x8300, 0x8180, 0x83C0, 0x8200, 0xB200, 0xC900,
     0x8900, 0x0480, 0x0480, 0x0380},
};

// The I-beam, 7 pixels wide with bars at the top and bottom and a stem between; the hot spot
// is its middle. Set by SetTextPointer while the pointer is over a text field's input line.
constexpr PointerShape TEXT_POINTER = {
    8,
    8,
    {0xF01F, 0xF01F, 0xF01F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F, 0xFC7F,
     0xFC7F, 0xF01F, 0xF01F, 0xF01F},
    {0x0FE0, 0x0820, 0x0EE0, 0x0280, 0x0280, 0x0280, 0x0280, 0x0280, 0x0280, 0x0280, 0x0280, 0x0280,
     0x0280, 0x0EE0, 0x0820, 0x0FE0},
};

// Only the left, right and middle bits count.
constexpr int BUTTON_BITS = 7;

}  // namespace

void ShowPointer() {
  MouseShowPointer();
}

void HidePointer() {
  MouseHidePointer();
}

void GetPointerPosition(int& x, int& y) {
  int buttons = 0;
  MouseGetState(x, y, buttons);
}

bool ReadPointer(int& x, int& y, int& buttons) {
  MouseGetState(x, y, buttons);
  buttons &= BUTTON_BITS;
  return buttons != 0;
}

void SetArrowPointer() {
  MouseSetShape(ARROW_POINTER);
}

void SetTextPointer() {
  MouseSetShape(TEXT_POINTER);
}

int WaitPointerOrKey(int& x, int& y, bool (*stop)()) {
  ShowPointer();
  for (;;) {
    if (stop && stop()) {
      HidePointer();
      return POINTER_STOPPED;
    }
    // The keyboard comes first: a key and a button at the same moment count as the key.
    if (KeyPressed()) {
      HidePointer();
      return POINTER_KEY_WAITING;
    }
    int buttons = 0;
    if (!ReadPointer(x, y, buttons)) continue;
    HidePointer();
    // A left click counts where the button comes up, so the user can still slide onto an item.
    if (buttons == MOUSE_LEFT) {
      int held = 0;
      while (ReadPointer(x, y, held)) {
      }
    }
    return buttons;
  }
}
