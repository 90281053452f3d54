/*
 * Converts single-byte text to UTF-8 one byte at a time: bytes 0x80..0x9F are looked up in a
 * table, all others are their own code point.
 */
#include "encoding/windows1252.h"

namespace {

// The characters of 0x80..0x9F; 0 where the code page defines none.
constexpr unsigned HIGH_CONTROLS[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
};

// Three bytes are enough because the largest code in the table is 0x2122; 0x20AC becomes E2 82 AC.
void AppendUtf8(unsigned code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    // Where char is signed, 0xE9 would otherwise widen to a huge code.
    const auto byte = static_cast<unsigned char>(c);
    unsigned code = byte;
    // An undefined byte keeps its own value: 0x81 becomes C2 81.
    if (byte >= 0x80 && byte <= 0x9F && HIGH_CONTROLS[byte - 0x80] != 0) {
      code = HIGH_CONTROLS[byte - 0x80];
    }
    AppendUtf8(code, utf8);
  }
  return utf8;
}
