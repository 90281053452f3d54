#pragma once

#include <optional>
#include <string>
#include <string_view>

// Internal to the platform layer: conversions between the program's Latin-1 texts and UTF-8.

namespace platform {

std::string Latin1ToUtf8(std::string_view latin1);

// Nothing when the text is not valid UTF-8 or holds a character outside Latin-1.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);

}  // namespace platform
