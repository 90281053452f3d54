#pragma once

#include <cstdint>

// The mouse driver: functions 1 (show), 2 (hide), 3 (position and buttons) and 9 (pointer
// shape) with the driver's rules. A show/hide counter starts at -1 (hidden), never goes above
// 0, and the pointer is visible only at 0. Positions are screen pixels 0..639 x 0..479; buttons
// are bit 0 left, bit 1 right, bit 2 middle. The pointer is composed over the picture when it
// is presented, so it never appears in the picture itself (GetPixel and GetImage never see it).
// Without a pointing device every call does nothing and reports no button.

inline constexpr int MOUSE_LEFT = 1;
inline constexpr int MOUSE_RIGHT = 2;
inline constexpr int MOUSE_MIDDLE = 4;

// True when a pointing device is there.
bool MousePresent();

void MouseShowPointer();  // function 1
void MouseHidePointer();  // function 2
// Function 3: the position and the button bits (0..7).
void MouseGetState(int& x, int& y, int& buttons);

// Function 9: a 16 x 16 pointer shape. Row r of each mask is one word, bit 15 the leftmost
// pixel. Per pixel: screen AND screen_mask, then XOR pointer_mask (0/0 black, 0/1 white,
// 1/0 unchanged, 1/1 inverted). The hot spot is the pixel of the shape at the position.
struct PointerShape {
  int HotX = 0;
  int HotY = 0;
  std::uint16_t ScreenMask[16] = {};
  std::uint16_t PointerMask[16] = {};
};
void MouseSetShape(const PointerShape& shape);

// The counter, for tests and the replay tool.
int MouseCounter();
