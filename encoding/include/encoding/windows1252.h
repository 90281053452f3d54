#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Windows-1252, the code page spreadsheets on Windows write text files in: Latin-1 with
// printable characters in 0x80..0x9F (the euro sign, typographic quotes and dashes...). The
// catalogue import reads files in it that are not UTF-8.

// Every byte as its UTF-8 form: 0x80..0x9F by the code page's table, the five bytes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) as the control characters of the same number, as
// web browsers read them; every other byte as the Latin-1 character of the same number.
std::string Windows1252ToUtf8(std::string_view text);
