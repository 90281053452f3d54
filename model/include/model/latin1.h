#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program keeps its texts in Latin-1; files, cairo and the terminal speak UTF-8. (The
// platform layer, below the model, has a copy of its own for the script and the text log.)

std::string Latin1ToUtf8(std::string_view latin1);

// UTF-8 to Latin-1. Nothing when the text is not valid UTF-8 or holds a character beyond
// Latin-1; in the second case `beyond` (when given) receives that character's code point.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8, unsigned* beyond = nullptr);
