#include "services/text_helpers.h"

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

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

namespace {

bool IsNumber(std::string_view word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

// The lines of one paragraph (a text without line breaks), added to `lines`. Blanks between
// words are kept as they are, one blank at the end of the paragraph is dropped.
void WrapParagraph(std::string_view text, std::size_t width, std::size_t hyphenate_above,
                   std::vector<std::string>& lines) {
  constexpr std::size_t SMALLEST_PIECE = 3;
  std::vector<std::string_view> words;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(' ', at);
    words.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  if (words.size() > 1 && words.back().empty()) words.pop_back();

  std::string line;
  auto room = [&]() { return line.empty() ? width : width - std::min(width, line.size() + 1); };
  auto add = [&](std::string_view word) {
    if (!line.empty()) line += ' ';
    line += word;
  };
  auto next_line = [&]() {
    lines.push_back(line);
    line.clear();
  };
  for (std::size_t k = 0; k < words.size(); ++k) {
    std::string_view word = words[k];
    // A number and the word after it go to the next line together when they do not fit here.
    if (IsNumber(word) && k + 1 < words.size()) {
      const std::size_t both = word.size() + 1 + words[k + 1].size();
      if (!line.empty() && both > room() && both <= width) next_line();
    }
    // Pieces of a long word fill the ends of lines, each with its hyphen.
    while (hyphenate_above > 0 && word.size() > hyphenate_above && word.size() > room()) {
      const std::size_t piece =
          room() > SMALLEST_PIECE ? std::min(room() - 1, word.size() - SMALLEST_PIECE) : 0;
      if (piece >= SMALLEST_PIECE) {
        add(std::string(word.substr(0, piece)) + "-");
        word.remove_prefix(piece);
      } else if (line.empty()) {
        break;
      }
      next_line();
    }
    if (!line.empty() && word.size() > room()) next_line();
    // A word longer than a line (a long file name) is cut into pieces.
    while (word.size() > width) {
      add(word.substr(0, width));
      next_line();
      word.remove_prefix(width);
    }
    add(word);
  }
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, std::size_t width,
                                   std::size_t hyphenate_above) {
  std::vector<std::string> lines;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    WrapParagraph(text.substr(at, end == std::string_view::npos ? end : end - at), width,
                  hyphenate_above, lines);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return lines;
}
