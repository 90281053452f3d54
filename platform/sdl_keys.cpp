#include "private/sdl_keys.h"

#include "platform/keyboard.h"

namespace platform {

namespace {

DosKey Plain(unsigned char code) {
  return {1, {code, 0}};
}
DosKey Extended(int scan) {
  return {2, {0, static_cast<unsigned char>(scan)}};
}

// The navigation block and its keypad twins.
DosKey Navigation(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_HOME:
    case SDL_SCANCODE_KP_7:
      return Extended(ScanCode::HOME);
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_KP_8:
      return Extended(ScanCode::UP);
    case SDL_SCANCODE_PAGEUP:
    case SDL_SCANCODE_KP_9:
      return Extended(ScanCode::PAGE_UP);
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_KP_4:
      return Extended(ScanCode::LEFT);
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_KP_6:
      return Extended(ScanCode::RIGHT);
    case SDL_SCANCODE_END:
    case SDL_SCANCODE_KP_1:
      return Extended(ScanCode::END);
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_KP_2:
      return Extended(ScanCode::DOWN);
    case SDL_SCANCODE_PAGEDOWN:
    case SDL_SCANCODE_KP_3:
      return Extended(ScanCode::PAGE_DOWN);
    case SDL_SCANCODE_INSERT:
    case SDL_SCANCODE_KP_0:
      return Extended(ScanCode::INSERT);
    case SDL_SCANCODE_DELETE:
    case SDL_SCANCODE_KP_PERIOD:
      return Extended(ScanCode::DELETE);
    default:
      return {};
  }
}

bool IsKeypad(SDL_Scancode scancode) {
  return scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD;
}

}  // namespace

DosKey MapScancode(SDL_Scancode scancode, Uint16 modifiers) {
  const bool shift = modifiers & KMOD_SHIFT;
  const bool ctrl = modifiers & KMOD_CTRL;
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Plain(Key::ENTER);
    case SDL_SCANCODE_ESCAPE:
      return Plain(Key::ESCAPE);
    case SDL_SCANCODE_BACKSPACE:
      return Plain(Key::BACKSPACE);
    case SDL_SCANCODE_TAB:
      return shift ? Extended(ScanCode::SHIFT_TAB) : Plain(Key::TAB);
    case SDL_SCANCODE_F11:
      return Extended(ScanCode::F11);
    case SDL_SCANCODE_F12:
      return Extended(ScanCode::F12);
    default:
      break;
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
    return Extended(ScanCode::F1 + (scancode - SDL_SCANCODE_F1));
  if (ctrl && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return Plain(static_cast<unsigned char>(1 + (scancode - SDL_SCANCODE_A)));
  if (IsKeypad(scancode) && (modifiers & KMOD_NUM)) return {};
  return Navigation(scancode);
}

}  // namespace platform
