#include "private/screen_texts.h"

#include <algorithm>

#include "platform/graph.h"
#include "private/picture.h"

namespace platform {

namespace {

// Texts kept at most; the oldest go first (a screen holds a few hundred, one per field cell).
constexpr std::size_t KEPT_PIECES = 4000;
// The program's fields put a character every 8 pixels, in whatever font: texts that close up to
// that cell run together.
constexpr int CELL_WIDTH = 8;
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;

}  // namespace

std::uint64_t ScreenTexts::LookOf(int x1, int y1, int x2, int y2) {
  const Picture& picture = ThePicture();
  std::uint64_t look = FNV_OFFSET;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      look = (look ^ picture.Pixels[static_cast<std::size_t>(y * SCREEN_WIDTH + x)]) * FNV_PRIME;
    }
  }
  return look;
}

void ScreenTexts::Drawn(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const int x1 = std::max(x, 0), y1 = std::max(y, 0);
  const int x2 = std::min(x + TextWidth(text) - 1, SCREEN_WIDTH - 1);
  const int y2 = std::min(y + TextHeight(text) - 1, SCREEN_HEIGHT - 1);
  if (x1 > x2 || y1 > y2) return;  // off the screen
  // A text drawn where another started takes its place (a field's cell, a count that moves on);
  // one that only covers part of another hides that one's pixels, which Reading sees.
  std::erase_if(pieces_, [&](const Piece& p) { return p.X1 == x1 && p.Y1 == y1; });
  if (pieces_.size() >= KEPT_PIECES) pieces_.erase(pieces_.begin());
  pieces_.push_back({x1, y1, x2, y2, LookOf(x1, y1, x2, y2), std::string(text)});
}

std::vector<std::string> ScreenTexts::Reading() const {
  std::vector<const Piece*> shown;
  for (const Piece& p : pieces_) {
    if (LookOf(p.X1, p.Y1, p.X2, p.Y2) == p.Look) shown.push_back(&p);
  }
  std::stable_sort(shown.begin(), shown.end(), [](const Piece* a, const Piece* b) {
    return a->Y1 != b->Y1 ? a->Y1 < b->Y1 : a->X1 < b->X1;
  });
  // A row: texts of one height whose tops lie within the upper half of the first one's height.
  // A text of another height (the sidebar's tall title beside a menu or a question) is a row of
  // its own.
  const auto height = [](const Piece& p) { return p.Y2 - p.Y1 + 1; };
  std::vector<std::string> lines;
  std::vector<bool> placed(shown.size(), false);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (placed[i]) continue;
    const Piece& first = *shown[i];
    const int below = first.Y1 + height(first) / 2;
    std::vector<const Piece*> row;
    for (std::size_t j = i; j < shown.size() && shown[j]->Y1 <= below; ++j) {
      if (!placed[j] && height(*shown[j]) == height(first)) {
        placed[j] = true;
        row.push_back(shown[j]);
      }
    }
    std::sort(row.begin(), row.end(), [](const Piece* a, const Piece* b) { return a->X1 < b->X1; });
    std::string line;
    int reach = -1;  // where the last text ends, taking each character as a cell at least
    for (const Piece* p : row) {
      if (!line.empty() && p->X1 > reach) line += ' ';
      line += p->Text;
      reach = std::max(p->X2 + 1, p->X1 + CELL_WIDTH * static_cast<int>(p->Text.size()));
    }
    std::string tidy;
    for (const char c : line) {
      if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
      tidy += c;
    }
    while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    if (!tidy.empty()) lines.push_back(std::move(tidy));
  }
  return lines;
}

}  // namespace platform
