/*
 * Reads the text of a Hershey font file into glyphs, in file order, each with its left and right
 * bounds and its strokes. One malformed record, or a file without glyphs, gives nullopt for the
 * whole.
 */
#include "private/hershey_file.h"

#include <charconv>
#include <string>

namespace platform {

namespace {

std::optional<int> Field(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<HersheyGlyph>> ParseHershey(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = end + 1;
  }

  std::vector<HersheyGlyph> glyphs;
  for (std::size_t i = 0; i < lines.size();) {
    const std::string_view head = lines[i++];
    if (head.find_first_not_of(' ') == std::string_view::npos) continue;
    // Five columns that are not read, three with the number of pairs, and at least one pair.
    if (head.size() < 10) return std::nullopt;
    const auto pairs = Field(head.substr(5, 3));
    if (!pairs || *pairs < 1) return std::nullopt;
    std::string data(head.substr(8));
    // Long glyphs run on over the next lines; the count, not the line end, tells where one stops.
    while (data.size() < 2 * static_cast<std::size_t>(*pairs) && i < lines.size())
      data += lines[i++];
    if (data.size() < 2 * static_cast<std::size_t>(*pairs)) return std::nullopt;

    HersheyGlyph glyph;
    // Coordinates are letters counted from R: "MWRFRT" with 3 pairs gives bounds -5 and 5 and one
    // stroke from (0, -12) to (0, 2).
    glyph.Left = data[0] - 'R';
    glyph.Right = data[1] - 'R';
    bool pen_down = false;
    for (int k = 1; k < *pairs; ++k) {
      const char x = data[2 * k], y = data[2 * k + 1];
      // A blank and R lift the pen, so the next point opens a new stroke.
      if (x == ' ' && y == 'R') {
        pen_down = false;
        continue;
      }
      if (!pen_down) glyph.Strokes.emplace_back();
      pen_down = true;
      glyph.Strokes.back().push_back({x - 'R', y - 'R'});
    }
    glyphs.push_back(std::move(glyph));
  }
  if (glyphs.empty()) return std::nullopt;
  return glyphs;
}

}  // namespace platform
