#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The program keeps its texts in Latin-1; files, folders, cairo, the terminal and the scripts
// speak UTF-8. These two conversions are the only ones in the program.

// Every Latin-1 byte as its UTF-8 form (one byte below 0x80, two from 0x80).
std::string Latin1ToUtf8(std::string_view latin1);

// UTF-8 to Latin-1, strictly: nothing unless the text is well-formed UTF-8 (no overlong form,
// no surrogate, nothing above U+10FFFF, no stray or missing continuation byte), so one Latin-1
// text has exactly one UTF-8 form and back. A well-formed character outside Latin-1 (above
// U+00FF) gives nothing too; then `beyond` (when given) receives its code point. For malformed
// UTF-8 `beyond` is left as it was.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8, unsigned* beyond = nullptr);

// Where the first byte that is not part of well-formed UTF-8 stands (by the same rules as
// Utf8ToLatin1), or std::string_view::npos when the whole text is well-formed UTF-8.
std::size_t FirstMalformedUtf8(std::string_view utf8);

// The characters of UTF-8 text that Latin-1 holds, in order, for text that arrives as typed
// (from a window system or a browser): each character outside Latin-1 and each malformed byte
// is left out, and the rest is kept.
std::string Latin1CharactersOf(std::string_view utf8);

// UTF-8 text as a screen of Latin-1 characters shows it, such as a file's name: each character
// outside Latin-1 and each malformed byte as "?", the rest as it is.
std::string ShownInLatin1(std::string_view utf8);
