/*
 * Turns an SDL scancode and its modifier state into the key codes the program reads. PlaceOf first
 * names the key by its position on the keyboard, independent of the user's layout, and MapScancode
 * hands that place to MapKey together with the Shift, Ctrl and Num Lock states.
 */
#include "private/sdl_keys.h"

namespace platform {

namespace {

using Name = KeyPlace::Name;

// A keypad key shares the name of its navigation counterpart and differs only by the true in the
// third field, so keypad 7 is Home with that mark.
KeyPlace PlaceOf(SDL_Scancode scancode) {
  // SDL numbers F1 to F12 and A to Z without gaps, so a subtraction gives the index: F3 becomes 3,
  // counted from one, while C becomes 2, counted from zero.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return {Name::Function, 1 + (scancode - SDL_SCANCODE_F1)};
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return {Name::Letter, scancode - SDL_SCANCODE_A};
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
      return {Name::Enter};
    case SDL_SCANCODE_KP_ENTER:
      return {Name::Enter, 0, true};
    case SDL_SCANCODE_ESCAPE:
      return {Name::Escape};
    case SDL_SCANCODE_BACKSPACE:
      return {Name::Backspace};
    case SDL_SCANCODE_TAB:
      return {Name::Tab};
    case SDL_SCANCODE_HOME:
      return {Name::Home};
    case SDL_SCANCODE_KP_7:
      return {Name::Home, 0, true};
    case SDL_SCANCODE_UP:
      return {Name::Up};
    case SDL_SCANCODE_KP_8:
      return {Name::Up, 0, true};
    case SDL_SCANCODE_PAGEUP:
      return {Name::PageUp};
    case SDL_SCANCODE_KP_9:
      return {Name::PageUp, 0, true};
    case SDL_SCANCODE_LEFT:
      return {Name::Left};
    case SDL_SCANCODE_KP_4:
      return {Name::Left, 0, true};
    case SDL_SCANCODE_RIGHT:
      return {Name::Right};
    case SDL_SCANCODE_KP_6:
      return {Name::Right, 0, true};
    case SDL_SCANCODE_END:
      return {Name::End};
    case SDL_SCANCODE_KP_1:
      return {Name::End, 0, true};
    case SDL_SCANCODE_DOWN:
      return {Name::Down};
    case SDL_SCANCODE_KP_2:
      return {Name::Down, 0, true};
    case SDL_SCANCODE_PAGEDOWN:
      return {Name::PageDown};
    case SDL_SCANCODE_KP_3:
      return {Name::PageDown, 0, true};
    case SDL_SCANCODE_INSERT:
      return {Name::Insert};
    case SDL_SCANCODE_KP_0:
      return {Name::Insert, 0, true};
    case SDL_SCANCODE_DELETE:
      return {Name::Delete};
    case SDL_SCANCODE_KP_PERIOD:
      return {Name::Delete, 0, true};
    default:
      return {};
  }
}

}  // namespace

// Each mask covers the left and the right key of its kind, hence the tests against zero.
DosKey MapScancode(SDL_Scancode scancode, Uint16 modifiers) {
  return MapKey(PlaceOf(scancode), {(modifiers & KMOD_SHIFT) != 0, (modifiers & KMOD_CTRL) != 0,
                                    (modifiers & KMOD_NUM) != 0});
}

}  // namespace platform
