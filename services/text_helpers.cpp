/*
 * Trims and case-folds single-byte text and converts between Latin-1 and UTF-8, each function
 * returning a new string.
 */
#include "services/text_helpers.h"

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // An empty or all-blank text ends here, so the search from the end always finds a character.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Bytes outside the two capital ranges pass unchanged; 0xC9 becomes 0xE9.
std::string FoldCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    // 0xD7 is the multiplication sign, not a letter; it has no lower-case partner.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
      c = static_cast<char>(u + 0x20);
    }
  }
  return out;
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      out.push_back(c);
    } else {
      // 0xE9 becomes 0xC3 0xA9: the top two bits go into the first byte, the low six into the
      // second.
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

std::optional<std::string> Utf8ToLatin1(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if ((u == 0xC2 || u == 0xC3) && i + 1 < text.size() &&
               (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      out.push_back(
          static_cast<char>(((u & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F)));
      ++i;
    } else {
      // Only the lead bytes 0xC2 and 0xC3 encode 0x80 to 0xFF, so a higher character or a broken
      // sequence fails the whole text.
      return std::nullopt;
    }
  }
  return out;
}
