#include "screen/panel.h"

#include <algorithm>
#include <utility>

#include "platform/colours.h"
#include "platform/graph.h"

PanelStyle SharedPanelStyle;

namespace {

// The face of every panel.
constexpr int PANEL_FACE_COLOUR = Colour::DARK_GREY;

// The two bands can only be flood-filled when each is a closed shape of its own: a bevel of at
// least one pixel on a panel wider and taller than both bevels. Outside these bounds a seed
// could lie outside any closed band and the fill would run over the rest of the screen.
bool BandsAreClosed(int x1, int y1, int x2, int y2, int w) {
  return w >= 1 && x2 - x1 > 2 * w && y2 - y1 > 2 * w;
}

}  // namespace

void SetPanelStyle(std::uint8_t dark_colour, std::uint8_t light_colour, std::uint8_t bevel_width,
                   PanelStyle& style) {
  style.DarkColour = dark_colour;
  style.LightColour = light_colour;
  style.BevelWidth = bevel_width;
}

void SetPanelRaised(std::uint8_t raised, PanelStyle& style) {
  style.Raised = raised;
}

void DrawPanel(int x1, int y1, int x2, int y2, const PanelStyle& style) {
  // Swapped corners mean the same rectangle.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);

  // The two bevel shades are global: everything already drawn in these colour numbers takes
  // the greys at once.
  SetRGBPalette(style.DarkColour, 13, 13, 13);
  SetRGBPalette(style.LightColour, 30, 30, 30);

  SetFillStyle(SOLID_FILL, PANEL_FACE_COLOUR);
  Bar(x1, y1, x2, y2);

  int w = style.BevelWidth;
  const int a = style.Raised != 0 ? style.LightColour : style.DarkColour;
  const int b = style.Raised != 0 ? style.DarkColour : style.LightColour;
  const bool fill = BandsAreClosed(x1, y1, x2, y2, w);
  // Too small a panel for its bevel gets outlines only, kept inside its rectangle.
  if (!fill) w = std::min({w, (x2 - x1) / 2, (y2 - y1) / 2});

  // Top-left band: outline, then fill inside it.
  SetColor(a);
  MoveTo(x1, y1);
  LineTo(x2, y1);
  LineTo(x2 - w, y1 + w);
  LineTo(x1 + w, y1 + w);
  LineTo(x1 + w, y2 - w);
  LineTo(x1, y2);
  LineTo(x1, y1);
  SetFillStyle(SOLID_FILL, a);
  if (fill) FloodFill(x1 + 1, y1 + 1, a);

  // Bottom-right band; its outline redraws the two diagonals, so they belong to this band.
  SetColor(b);
  MoveTo(x2, y2);
  LineTo(x1, y2);
  LineTo(x1 + w, y2 - w);
  LineTo(x2 - w, y2 - w);
  LineTo(x2 - w, y1 + w);
  LineTo(x2, y1);
  LineTo(x2, y2);
  SetFillStyle(SOLID_FILL, b);
  if (fill) FloodFill(x2 - 1, y2 - 1, b);
}
