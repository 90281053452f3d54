#pragma once

#include <string>
#include <string_view>

// Internal to the platform layer: typed text (UTF-8, as window systems and browsers give it)
// as the program's Latin-1 key codes. Control characters are dropped; so are characters outside
// Latin-1, and then `left_out` is true and TakeTextLeftOut (platform/keyboard.h) tells the
// program.

namespace platform {

std::string TypedCodes(std::string_view utf8, bool& left_out);

}  // namespace platform
