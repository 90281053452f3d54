#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The graphics calls of our own layer: a 640 x 480 picture of colour numbers 0..15 with a
// 16-entry palette. Drawing is pixel-exact and deterministic: both corners of a rectangle and
// both end points of a line are drawn, everything outside the screen is clipped, GetPixel
// outside the screen gives 0. The graphics state (colour, fill colour, text style, current
// position) lives here, as the callers expect. Texts are Latin-1.

inline constexpr int SCREEN_WIDTH = 640;
inline constexpr int SCREEN_HEIGHT = 480;

// Fonts of SetTextStyle.
inline constexpr int DEFAULT_FONT = 0;  // 8 x 8 bitmap font
inline constexpr int SMALL_FONT = 2;    // stroked
inline constexpr int GOTHIC_FONT = 4;   // stroked

// Text directions of SetTextStyle.
inline constexpr int HORIZ_DIR = 0;
inline constexpr int VERT_DIR = 1;  // rotated 90 degrees counter-clockwise, reading bottom to top

// Fill patterns of SetFillStyle: only solid exists.
inline constexpr int SOLID_FILL = 1;

// PutImage modes: only copy exists.
inline constexpr int COPY_PUT = 0;

// Enters the graphics mode: clears the picture, sets the standard VGA palette and the default
// state (colour 15, solid fill in 15, default font horizontal size 1, position (0, 0)). The
// driver and mode are accepted and ignored (the screen is always 640 x 480 x 16).
void InitGraph(int& driver, int& mode, const std::string& driver_path);
void CloseGraph();

// Whole picture to colour 0, current position to (0, 0).
void ClearDevice();

void SetColor(int colour);
int GetColor();
void SetFillStyle(int pattern, int colour);

// Fills the rectangle (corners included, either order) in the fill colour; no outline.
void Bar(int x1, int y1, int x2, int y2);

void MoveTo(int x, int y);
int GetX();
int GetY();
// A line in the drawing colour from the current position; the position moves to (x, y).
void LineTo(int x, int y);
// A line in the drawing colour; the current position does not move.
void Line(int x1, int y1, int x2, int y2);

// Fills, in the fill colour, the 4-connected region around (x, y) bounded by pixels of the
// border colour. A seed on the border colour fills nothing.
void FloodFill(int x, int y, int border);

void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);

// Changes what every pixel of colour number `colour` looks like, at once; components 0..63.
// The palette is applied when the picture is presented, never stored in the pixels.
void SetRGBPalette(int colour, int red, int green, int blue);

struct PaletteEntry {
  std::uint8_t Red = 0, Green = 0, Blue = 0;  // 0..63
};
PaletteEntry GetPaletteEntry(int colour);

// Font, direction and character size (1..10) of OutTextXY. A stroked font whose file cannot be
// loaded falls back to the default font at size 1.
void SetTextStyle(int font, int direction, int size);

// Draws Latin-1 text in the drawing colour with its top-left corner at (x, y) (for vertical
// text: the lower-left corner of the rotated text, which runs upwards from y). The current
// position does not move.
void OutTextXY(int x, int y, std::string_view text);

// Size in pixels of a text in the current text style (along and across its direction).
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

// Our own addition, for drawing a screen again under a notice or a question that will cover
// the rectangle (both corners included): while the cover is set, OutTextXY leaves out every
// text that would meet it and reports none of the others to the backend (the screen shows
// nothing new), and CoverMeets tells the program's other drawings what to leave out. Without a
// cover CoverMeets is false for everything.
void SetCover(int x1, int y1, int x2, int y2);
void ClearCover();
bool CoverMeets(int x1, int y1, int x2, int y2);

// Save and restore a rectangle of the picture. ImageSize gives the bytes GetImage writes.
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* bitmap);
void PutImage(int x, int y, const void* bitmap, int mode);
