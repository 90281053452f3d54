/*
 * Converts between Latin-1 and UTF-8 without a table, since a Latin-1 byte is its own Unicode code
 * point.
 */
#include "model/latin1.h"

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size() * 2);
  for (const char c : latin1) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      // The top two bits go into the lead byte and the low six into the second: 0xE9 gives 0xC3
      // 0xA9.
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

std::optional<std::string> Utf8ToLatin1(std::string_view utf8, unsigned* beyond) {
  std::string latin1;
  latin1.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    unsigned code = lead;
    std::size_t length = 1;
    if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) return std::nullopt;
    if (lead >= 0xF0) {
      code = lead & 0x07u, length = 4;
    } else if (lead >= 0xE0) {
      code = lead & 0x0Fu, length = 3;
    } else if (lead >= 0xC0) {
      code = lead & 0x1Fu, length = 2;
    }
    // Must precede the loop below, which would otherwise read past the end of a text cut off
    // inside a character.
    if (i + length > utf8.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code > 0xFF) {
      // Malformed input leaves this untouched, so a caller that presets 0 can tell the two
      // failures apart.
      if (beyond != nullptr) *beyond = code;
      return std::nullopt;
    }
    latin1 += static_cast<char>(code);
    i += length;
  }
  return latin1;
}
