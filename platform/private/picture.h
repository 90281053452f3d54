#pragma once

#include <array>
#include <cstdint>

#include "platform/colours.h"
#include "platform/graph.h"
#include "platform/mouse.h"

// Internal to the platform layer: the one picture of the program (colour numbers and palette),
// the graphics state of the drawing calls and the mouse driver's pointer, shared by the drawing
// files and the two backends.

namespace platform {

struct GraphState {
  int Colour = ::Colour::WHITE;
  int FillColour = ::Colour::WHITE;
  int Font = DEFAULT_FONT;
  int Direction = HORIZ_DIR;
  int Size = 1;
  int X = 0, Y = 0;  // the current position
};

struct Picture {
  std::array<std::uint8_t, SCREEN_WIDTH * SCREEN_HEIGHT> Pixels{};
  std::array<PaletteEntry, 16> Palette{};
  GraphState State;
  // Moves on with every change of what the presented picture shows (pixels, palette, pointer),
  // so a backend can tell cheaply whether it must present again.
  unsigned long long Version = 0;
};

Picture& ThePicture();

// Puts the picture, palette and graphics state back to those of a fresh InitGraph.
void ResetPicture();

inline void PlotClipped(Picture& picture, int x, int y, int colour) {
  if (x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT)
    picture.Pixels[y * SCREEN_WIDTH + x] = static_cast<std::uint8_t>(colour & 15);
}

// A clipped line from (x1, y1) to (x2, y2) in `colour`, both end points drawn.
void DrawLine(int x1, int y1, int x2, int y2, int colour);

// The mouse driver's own state.
struct Pointer {
  bool Present = true;
  int Counter = -1;  // visible only at 0
  int X = 0, Y = 0;
  int Buttons = 0;
  PointerShape Shape;
  // The mouse has not come over the picture yet (the browser's canvas, before the first move
  // over it): the pointer is not drawn, though the program may show it.
  bool Away = false;
};

Pointer& ThePointer();
void ResetPointer(bool present);

// The presented picture as colour numbers, row by row: the pixels with the pointer composed
// over them when it is visible.
void ComposeColourNumbers(std::uint8_t* numbers);

// The presented picture as 8-bit red, green, blue triples, row by row: the palette applied to
// every pixel and, when `with_pointer` is set and the pointer is visible, the pointer composed
// over it.
void ComposeRgb(std::uint8_t* rgb, bool with_pointer);

// The 6-bit palette component scaled to 8 bits (63 gives 255).
inline std::uint8_t Component8(std::uint8_t six_bit) {
  return static_cast<std::uint8_t>((six_bit * 255 + 31) / 63);
}

}  // namespace platform
