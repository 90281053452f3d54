#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Internal to the platform layer: a reader of the Hershey font text format (.jhf). Each glyph
// is a record of a 5-character number, a 3-character count of coordinate pairs and then the
// pairs, each coordinate a character whose distance from 'R' is the value; the first pair is
// the left and right edge of the glyph, and the pair " R" lifts the pen. A record may go on
// over the following lines. The records of a font stand for ASCII 32 upwards, in order.

namespace platform {

struct HersheyPoint {
  int X = 0, Y = 0;  // y downwards; the capital letters of the fonts we use span -12..9
};

struct HersheyGlyph {
  int Left = 0, Right = 0;
  std::vector<std::vector<HersheyPoint>> Strokes;  // each one drawn as a connected line
};

// The glyphs in file order, or nothing when the text is not a font of this format.
std::optional<std::vector<HersheyGlyph>> ParseHershey(std::string_view text);

}  // namespace platform
