#include "encoding/quoted.h"

namespace {

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// `text` (UTF-8) with its control characters (C0, DEL and C1) shown as "?".
std::string WithoutControls(std::string_view text) {
  // A C1 control character is the two bytes C2 80 to C2 9F.
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    const bool c1 = u == 0xC2 && i + 1 < text.size() &&
                    (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
    if (c1) ++i;
    shown += c1 || u < 0x20 || u == 0x7F ? '?' : text[i];
  }
  return shown;
}

}  // namespace

std::size_t QuotedLength(std::string_view text) {
  std::size_t cut = text.size();
  if (cut > MAX_QUOTED_BYTES) {
    cut = MAX_QUOTED_BYTES;
    while (cut > 0 && IsContinuation(text[cut])) --cut;
  }
  return cut;
}

std::string Quoted(std::string_view text) {
  return "\"" + Shortened(text) + "\"";
}

std::string Shortened(std::string_view text) {
  const std::size_t cut = QuotedLength(text);
  return WithoutControls(text.substr(0, cut)) + (cut < text.size() ? "..." : "");
}

std::string ShownPath(std::string_view path) {
  if (path.size() <= MAX_SHOWN_PATH_BYTES) return WithoutControls(path);
  constexpr std::string_view ELLIPSIS = "...";
  // A third of what is kept from the beginning, the rest from the end.
  constexpr std::size_t KEPT = MAX_SHOWN_PATH_BYTES - ELLIPSIS.size();
  std::size_t head = KEPT / 3;
  while (head > 0 && IsContinuation(path[head])) --head;
  std::size_t tail = path.size() - (KEPT - KEPT / 3);
  while (tail < path.size() && IsContinuation(path[tail])) ++tail;
  return WithoutControls(path.substr(0, head)) + std::string(ELLIPSIS) +
         WithoutControls(path.substr(tail));
}
