#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small text conversions of the services module. The program's texts are Latin-1.

// The text without blanks at either end.
std::string TrimBlanks(std::string_view text);

// The text with its Latin-1 letters in lower case (A-Z and the accented capitals), for
// comparisons that ignore case.
std::string FoldCase(std::string_view text);

// Latin-1 to UTF-8, for cairo and the standard error stream.
std::string Latin1ToUtf8(std::string_view text);

// UTF-8 to Latin-1; nothing when the text is not valid UTF-8 or leaves Latin-1.
std::optional<std::string> Utf8ToLatin1(std::string_view text);
