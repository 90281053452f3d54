#pragma once

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

// Internal to the platform layer: the DOS codes of the keys that give no text. Characters come
// only from SDL's text input events; this table covers Enter, Escape, Backspace, Tab,
// Ctrl+letter and the extended keys (which read as 0 followed by their scan code).

namespace platform {

struct DosKey {
  int Count = 0;  // 0: the key gives no code here (a character key, a modifier, ...)
  unsigned char Codes[2] = {0, 0};
};

// `modifiers` is SDL's key modifier state (KMOD_*). The keypad's navigation keys count only with
// Num Lock off; with it on they type digits through text input.
DosKey MapScancode(SDL_Scancode scancode, Uint16 modifiers);

}  // namespace platform
