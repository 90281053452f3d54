/*
 * Converts short texts between the forms that editors, panels and comparisons need. The functions
 * share no state; each builds a new string from the text passed in. Word wrapping works greedily
 * from left to right and keeps one unfinished line in hand.
 */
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

std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
  const std::string all(text);
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < all.size()) {
    if (all[i] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
      continue;
    }
    std::size_t end = all.find_first_of(" \n", i);
    if (end == std::string::npos) end = all.size();
    std::string word = all.substr(i, end - i);
    // A word longer than a line (a long file name) is cut into pieces.
    while (word.size() > width) {
      if (!line.empty()) lines.push_back(line);
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
      line.clear();
    }
    // The joining space counts too: with width 10, "Hist 8" and "Art" make 6 + 1 + 3 = 10 and
    // share a line, while "Math" would make 11 and starts a new one.
    const std::size_t need = line.empty() ? word.size() : line.size() + 1 + word.size();
    if (need > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = line.empty() ? word : line + " " + word;
    }
    i = end;
    // Only a space is skipped; a line break stays for the next turn, which closes the line.
    if (i < all.size() && all[i] == ' ') ++i;
  }
  lines.push_back(line);
  return lines;
}
