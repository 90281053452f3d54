/*
 * Draws a text button with raised or sunken edges and follows a press on it until release.
 * FollowButtonPress repaints through DrawButton and tests through OnButton, which take the same
 * corner and size, so the picture and the sensitive area agree.
 */
#include "private/button.h"

#include "platform/colours.h"
#include "platform/graph.h"
#include "screen/pointer.h"

void DrawButton(int x, int y, const std::string& text, ButtonLook look) {
  const int x2 = x + BUTTON_WIDTH, y2 = y + BUTTON_HEIGHT;
  if (CoverMeets(x, y, x2, y2)) return;  // under a notice: no piece of a button beside it
  const bool focused = look == ButtonLook::Focused;
  const bool pressed = look == ButtonLook::Pressed;
  SetFillStyle(SOLID_FILL, focused ? Colour::LIGHT_BLUE : Colour::BLUE);
  Bar(x, y, x2, y2);
  const int lit = focused ? Colour::WHITE : Colour::LIGHT_GREY;
  // Swapping the lit and dark edges makes a pressed button look sunken.
  SetColor(pressed ? Colour::BLACK : lit);
  Line(x, y, x2, y);
  Line(x, y, x, y2);
  SetColor(pressed ? lit : Colour::BLACK);
  Line(x, y2, x2, y2);
  Line(x2, y, x2, y2);
  SetColor(focused ? Colour::WHITE : Colour::YELLOW);
  SetTextStyle(DEFAULT_FONT, HORIZ_DIR, 1);
  const int shift = pressed ? 1 : 0;
  // Counts 8 pixels a character: five take 40, and half the remaining width goes to their left.
  OutTextXY(x + (BUTTON_WIDTH + 1 - 8 * static_cast<int>(text.size())) / 2 + shift, y + 4 + shift,
            text);
}

bool OnButton(int x, int y, int px, int py) {
  return px >= x && px <= x + BUTTON_WIDTH && py >= y && py <= y + BUTTON_HEIGHT;
}

bool FollowButtonPress(int x, int y, const std::string& text, ButtonLook rest) {
  auto draw = [&](ButtonLook look) {
    HidePointer();
    DrawButton(x, y, text, look);
    ShowPointer();
  };
  bool on = true;
  draw(ButtonLook::Pressed);
  int px = x, py = y, buttons = 0;
  while (ReadPointer(px, py, buttons)) {
    // Redraws only when the pointer crosses the button's edge, not on every reading.
    if (OnButton(x, y, px, py) != on) {
      on = !on;
      draw(on ? ButtonLook::Pressed : rest);
    }
  }
  // The position where the button came up.
  on = OnButton(x, y, px, py);
  draw(rest);
  return on;
}
