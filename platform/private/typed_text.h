#pragma once

#include <string_view>

// Internal to the platform layer: typed text (UTF-8, as window systems and browsers give it)
// into the key queue as the program's Latin-1 codes. Characters outside Latin-1 and control
// characters are dropped. True when a code was queued.

namespace platform {

bool QueueTypedText(std::string_view utf8);

}  // namespace platform
