#include "encoding/quoted.h"

std::size_t QuotedLength(std::string_view text) {
  std::size_t cut = text.size();
  if (cut > MAX_QUOTED_BYTES) {
    cut = MAX_QUOTED_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  return cut;
}

std::string Quoted(std::string_view text) {
  const std::size_t cut = QuotedLength(text);
  // The text is UTF-8: a C1 control character is the two bytes C2 80 to C2 9F.
  std::string shown;
  for (std::size_t i = 0; i < cut; ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    const bool c1 =
        u == 0xC2 && i + 1 < cut && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
    if (c1) ++i;
    shown += c1 || u < 0x20 || u == 0x7F ? '?' : text[i];
  }
  return "\"" + shown + (cut < text.size() ? "...\"" : "\"");
}
