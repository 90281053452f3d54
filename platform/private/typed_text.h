#pragma once

#include <string>
#include <string_view>

// Internal to the platform layer: typed text (UTF-8, as window systems and browsers give it)
// as the program's Latin-1 key codes. Characters outside Latin-1 and control characters are
// dropped.

namespace platform {

std::string TypedCodes(std::string_view utf8);

}  // namespace platform
