#pragma once

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include "private/dos_keys.h"

// Internal to the platform layer: SDL's key positions to DOS codes through the shared key
// table (platform/dos_keys.h). Characters come only from SDL's text input events.

namespace platform {

// `modifiers` is SDL's key modifier state (KMOD_*). The keypad's navigation keys count only with
// Num Lock off; with it on they type digits through text input.
DosKey MapScancode(SDL_Scancode scancode, Uint16 modifiers);

}  // namespace platform
