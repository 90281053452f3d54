// Text: the style, OutTextXY and the text sizes for the default bitmap font and the stroked
// fonts.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/graph.h"
#include "private/backend_state.h"
#include "private/picture.h"
#include "private/stroked_font.h"

// Generated at build time from the console font: 8 rows per Latin-1 code, bit 7 leftmost.
extern const std::uint8_t DEFAULT_FONT_GLYPHS[256][8];

namespace {

constexpr int MAX_CHAR_SIZE = 10;

struct Rectangle {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
std::optional<Rectangle> cover;

struct EffectiveStyle {
  const platform::StrokedFont* Stroked = nullptr;  // nullptr: the default font
  int Size = 1;
};

// A stroked font that cannot be loaded, or a font number we do not have, is drawn in the
// default font at size 1.
EffectiveStyle Effective(const platform::GraphState& state) {
  if (state.Font == DEFAULT_FONT) return {nullptr, state.Size};
  const platform::StrokedFont* font = platform::FindStrokedFont(state.Font);
  return font ? EffectiveStyle{font, state.Size} : EffectiveStyle{nullptr, 1};
}

void DrawBitmapText(int x, int y, std::string_view text, int direction, int size, int colour) {
  platform::Picture& picture = platform::ThePicture();
  const int advance = 8 * size;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto& glyph = DEFAULT_FONT_GLYPHS[static_cast<unsigned char>(text[i])];
    const int cell = static_cast<int>(i) * advance;
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (!(glyph[row] & (0x80 >> column))) continue;
        // One dot is size x size pixels; (u, v) runs along and across the text.
        for (int dv = 0; dv < size; ++dv) {
          for (int du = 0; du < size; ++du) {
            const int u = cell + column * size + du, v = row * size + dv;
            if (direction == VERT_DIR)
              platform::PlotClipped(picture, x + v, y - u, colour);
            else
              platform::PlotClipped(picture, x + u, y + v, colour);
          }
        }
      }
    }
  }
}

}  // namespace

void SetTextStyle(int font, int direction, int size) {
  platform::GraphState& state = platform::ThePicture().State;
  state.Font = font;
  state.Direction = direction == VERT_DIR ? VERT_DIR : HORIZ_DIR;
  state.Size = std::clamp(size, 1, MAX_CHAR_SIZE);
}

void OutTextXY(int x, int y, std::string_view text) {
  platform::Picture& picture = platform::ThePicture();
  const platform::GraphState& state = picture.State;
  const EffectiveStyle style = Effective(state);
  if (cover && !text.empty()) {
    const int along = TextWidth(text), across = TextHeight(text);
    const bool meets = state.Direction == VERT_DIR
                           ? CoverMeets(x, y - along + 1, x + across - 1, y)
                           : CoverMeets(x, y, x + along - 1, y + across - 1);
    if (meets) return;
  }
  if (style.Stroked)
    platform::DrawStrokedText(*style.Stroked, x, y, text, state.Direction, style.Size,
                              state.Colour);
  else
    DrawBitmapText(x, y, text, state.Direction, style.Size, state.Colour);
  ++picture.Version;
  // A screen drawn again under a cover shows nothing new: the texts drawn are not reported.
  if (!cover) platform::CurrentBackend().TextDrawn(x, y, text);
}

int TextWidth(std::string_view text) {
  const EffectiveStyle style = Effective(platform::ThePicture().State);
  if (style.Stroked) return platform::StrokedTextWidth(*style.Stroked, text, style.Size);
  return static_cast<int>(text.size()) * 8 * style.Size;
}

int TextHeight(std::string_view /*text*/) {
  const EffectiveStyle style = Effective(platform::ThePicture().State);
  if (style.Stroked) return platform::StrokedTextHeight(*style.Stroked, style.Size);
  return 8 * style.Size;
}

void SetCover(int x1, int y1, int x2, int y2) {
  cover = Rectangle{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void ClearCover() {
  cover.reset();
}

bool CoverMeets(int x1, int y1, int x2, int y2) {
  if (!cover) return false;
  return std::max(x1, x2) >= cover->X1 && std::min(x1, x2) <= cover->X2 &&
         std::max(y1, y2) >= cover->Y1 && std::min(y1, y2) <= cover->Y2;
}
