#pragma once

#include <cstdint>

// Bevelled panels. A panel's colours, bevel width and raised/sunken look come from a style that
// the caller owns and passes by reference; DrawPanel only reads it.
struct PanelStyle {
  std::uint8_t DarkColour = 0;   // shadowed bevel; DrawPanel sets this entry to (13, 13, 13)
  std::uint8_t LightColour = 0;  // lit bevel; DrawPanel sets this entry to (30, 30, 30)
  std::uint8_t BevelWidth = 0;   // pixels
  std::uint8_t Raised = 0;       // nonzero: lit top and left edges; zero: sunken
};

// The style of every panel the dialogs draw: 3, 7, bevel 5, raised, as the driver sets it.
extern PanelStyle SharedPanelStyle;

// Stores the first three fields; Raised is not touched.
void SetPanelStyle(std::uint8_t dark_colour, std::uint8_t light_colour, std::uint8_t bevel_width,
                   PanelStyle& style);
void SetPanelRaised(std::uint8_t raised, PanelStyle& style);

// A panel from (x1, y1) to (x2, y2), both corners drawn: a face of colour 8 inside two bevel
// bands W + 1 deep. Leaves the drawing and fill colour at the bottom-right band's colour and the
// current position at (x2, y2).
void DrawPanel(int x1, int y1, int x2, int y2, const PanelStyle& style);
