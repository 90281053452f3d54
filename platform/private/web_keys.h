#pragma once

#include <string_view>

#include "private/dos_keys.h"

// Internal to the platform layer, browser edition: the page's key positions (the `code` of a
// keyboard event: "Enter", "KeyA", "Numpad7", "ArrowUp", ...) for the shared key table.

namespace platform {

KeyPlace PlaceOfKeyCode(std::string_view code);

}  // namespace platform
