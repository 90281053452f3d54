#pragma once

#include <string_view>

// Internal to the platform layer: the stroked fonts (2 Small, 4 Gothic), read at run time from
// Hershey font files.

namespace platform {

class StrokedFont;

// The loaded font for a font number, or nullptr when it has no file or its file cannot be
// loaded (the caller then falls back to the default font at size 1). Each file is read once.
const StrokedFont* FindStrokedFont(int font);

// Draws text in `colour` with the top-left corner of its line at (x, y) (vertical: rotated 90
// degrees counter-clockwise about that corner, reading upwards).
void DrawStrokedText(const StrokedFont& font, int x, int y, std::string_view text, int direction,
                     int size, int colour);
// The advance of the text and the height of its line, in pixels.
int StrokedTextWidth(const StrokedFont& font, std::string_view text, int size);
int StrokedTextHeight(const StrokedFont& font, int size);

}  // namespace platform
